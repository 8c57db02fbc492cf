// The open objectives' progress during a run, small at the left edge: each open objective's icon
// and how far the run has come ("14/100"), in the order of the objectives panel, moving as the
// counters do. It stands aside whenever the objectives panel itself is up (loading, pause,
// death) and once the galaxy is cleared; a met objective leaves the list.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "interface/galaxies.h"
#include "platform/behaviour.h"
#include "platform/texture.h"
#include "platform/widgets.h"

namespace vx {
class World;
}

namespace game {

class Player;
class UIManager;

// The picture that stands for what the objective counts.
std::shared_ptr<vx::Texture> objectiveIcon(const galaxies::Objective& objective);

class ObjectiveTracker : public vx::Behaviour<ObjectiveTracker> {
 public:
  vx::Ref<UIManager> ui;
  std::vector<vx::Ref<vx::Object>> rows;  // top to bottom, each with an "Icon" and a "Figure"

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ObjectiveTracker>& t);

 private:
  bool runShows() const;
  void showRow(std::size_t row, const galaxies::Objective* objective,
               const galaxies::Progress& progress);
  vx::Ref<Player> ship_;
};

// Builds the readout in `hud` for the interface manager `ui`.
void buildObjectiveTracker(vx::World& world, vx::Object& hud, UIManager& ui);

}  // namespace game
