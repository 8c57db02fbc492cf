// Dresses the run's ship in the model chosen in the ship selection: the hull's mesh and colours
// and the model's extra parts. A ship that is not owned flies as the free first model.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"

namespace game {

class ShipModelChoice : public vx::Behaviour<ShipModelChoice> {
 public:
  std::vector<vx::Ref<vx::Object>> models;  // (scene) the selection's models, by ship index
  std::int32_t shownShip = -1;              // the model the ship wears now

  // The ship that "SelectedShip" names when it is owned, else ship 0.
  std::int32_t chosenShip() const;

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<ShipModelChoice>& t);

 private:
  void dress(std::int32_t ship);
  std::vector<vx::Ref<vx::Object>> parts_;
};

}  // namespace game
