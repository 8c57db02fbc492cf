#include "content/run_start.h"

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void startRun(vx::World& world, Controls controls) {
  if (vx::Object* ship = world.findWithTag("Player")) {
    if (auto* player = ship->get<Player>()) {
      player->ButtonOrTilt = controls == Controls::Tilt;
      player->setEnabled(true);
    }
  }
  if (vx::Object* manager = world.findWithTag("ManagerUI")) {
    if (auto* ui = manager->get<UIManager>()) {
      ui->canMove = true;
      if (ui->gameController) ui->gameController->setActive(true);
      ui->isStarted = true;
    }
  }
}

}  // namespace game
