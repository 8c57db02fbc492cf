// The hyper-velocity stream: free missiles every six fixed steps for as long as the interface
// keeps the ammunition topped up, whatever the trigger, the stock or the ship's state.
#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {

namespace {
constexpr int kHyperFireSteps = 6;
}

vx::Routine Player::hyperFire() {
  for (UIManager* manager = ui(); manager && manager->MaxAmmoReady; manager = ui()) {
    if (missele) world().instantiate(*missele, transform().position(), transform().rotation());
    if (AudioScript* sound = audio()) sound->Missile();
    for (int step = 0; step < kHyperFireSteps; ++step) co_await vx::NextFixedStep{};
  }
}

}  // namespace game
