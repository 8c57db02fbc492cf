// Buildings far ahead on both sides of the track: one near at set-up, then one on each side
// every 12 or 15 seconds, the two sides sharing one alternating pause.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"

namespace game {

class BackgroundBuildings : public vx::Behaviour<BackgroundBuildings> {
 private:
  std::vector<vx::Ref<vx::Object>> Buildings;  // its own children: the building templates
  std::int32_t wait = 0;                       // the next pause, 12 or 15, shared by both sides

 public:
  void start() override;
  vx::Routine BuildingsInstanciateLeft();
  vx::Routine BuildingsInstanciateRight();
  static void describe(vx::TypeBuilder<BackgroundBuildings>& t);

 private:
  void FirstStart();
  void toggleWait();
  void send(vx::Vec3 at);
};

}  // namespace game
