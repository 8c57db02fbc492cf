// A planet or asteroid bursts when it goes, unless it has already passed the ship or the
// application is closing.
#pragma once

#include "platform/behaviour.h"

namespace game {

class PlanetDestruction : public vx::Behaviour<PlanetDestruction> {
 public:
  vx::Ref<vx::Object> Blast;  // (scene) the burst

  void onApplicationQuit() override;
  void onDestroy() override;
  static void describe(vx::TypeBuilder<PlanetDestruction>& t);

 private:
  bool isQuitting = false;
};

}  // namespace game
