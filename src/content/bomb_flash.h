// A bomb going off lights the whole screen for a moment: a warm glare over the picture, under
// the HUD, that fades in about a third of a second of real time. It lets every press through.
#pragma once

#include "content/bomb_signal.h"
#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace vx {
class World;
}

namespace game {

// How strong the glare is `since` seconds into a flash of `seconds`: `peak` at once, easing to
// nothing, and nothing before or after.
float flashStrength(float since, float seconds, float peak);

class BombFlash : public vx::Behaviour<BombFlash> {
 public:
  vx::Ref<vx::Image> glare;  // hidden while no flash shows
  float peak = 0.75f;        // the glare's opacity when the bomb goes off
  float seconds = 0.35f;

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<BombFlash>& t);

 private:
  vx::Ref<Player> ship_;
  BombSignal signal_;
  float since_ = -1;  // into the flash; below 0 when none shows
};

// A full-screen holder with the glare; built before the HUD so the counters stay on top.
void buildBombFlash(vx::World& world);

}  // namespace game
