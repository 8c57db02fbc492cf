// The galaxy map's highlight: every fixed step it sets every map image to "idle" and the image of
// the next galaxy to clear to "glow".
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animator.h"
#include "platform/behaviour.h"

namespace game {

class lvlImageHandler : public vx::Behaviour<lvlImageHandler> {
 public:
  std::int32_t passedlevel = 0;                   // galaxies cleared ("Passed_Levels")
  std::vector<vx::Ref<vx::Animator>> AnimImages;  // (scene) one map image per galaxy, in order

  void fixedUpdate() override;
  static void describe(vx::TypeBuilder<lvlImageHandler>& t);
};

}  // namespace game
