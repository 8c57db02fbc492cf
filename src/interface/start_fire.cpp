// The firing lesson's two-second lead-in.
#include "interface/start_fire.h"

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr double kLeadIn = 2;
}  // namespace

void StartFire::start() {
  const vx::Object* manager = world().findWithTag("ManagerUI");
  const UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  // Without a manager this counts as not the first game, and the ship is left alone.
  if (ui && ui->firstGame) {
    if (vx::Object* ship = world().findWithTag("Player")) {
      if (auto* player = ship->get<Player>()) player->isInSlowDown = true;
    }
  }
  // Started by name, so the string must match the op registered in describe().
  startRoutine("wait");
}

// Leaves at once if Released is already set; otherwise sets it two seconds on, and nothing in this
// class clears it again.
vx::Routine StartFire::wait() {
  if (Released) co_return;
  co_await vx::WaitSeconds{kLeadIn};
  Released = true;
}

void StartFire::describe(vx::TypeBuilder<StartFire>& t) {
  t.name("StartFire").field("Released", &StartFire::Released).op("wait", &StartFire::wait);
}

}  // namespace game
