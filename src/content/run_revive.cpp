/*
 * Finds the ship and the interface manager by tag, checks everything the revival needs, and then
 * changes the ship and starts its respawn routine.
 */
#include "content/run_revive.h"

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/type_info.h"
#include "platform/world.h"

namespace game {

bool reviveShip(vx::World& world) {
  vx::Object* ship = world.findWithTag("Player");
  vx::Object* manager = world.findWithTag("ManagerUI");
  Player* player = ship ? ship->get<Player>() : nullptr;
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  if (!player || !ui || !player->dead) return false;
  // Looked up by name and argument count before anything is changed, so a failed lookup leaves the
  // ship dead and its screen up.
  const vx::OperationInfo* respawn = player->typeInfo().operation("Reset_Resume", 1);
  if (!respawn) return false;
  player->dead = false;
  if (player->restartScreen) player->restartScreen->setActive(false);
  player->GetFireOff();
  const vx::Value reset[] = {vx::Value{true}};
  ui->startRoutine(std::move(respawn->call(*player, reset).routine), "Reset_Resume");
  return true;
}

}  // namespace game
