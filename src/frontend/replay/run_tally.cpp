/*
 * Finds runs by watching the UI manager and its ship after each frame. A run opens when an enabled
 * ship is seen and none is open, is refreshed from the manager's counters while the ship can be
 * found, and closes when the manager changes with the scene.
 */
#include "frontend/replay/run_tally.h"

#include <algorithm>

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void RunTally::look(vx::World& world, std::int64_t frames) {
  began_ = false;
  vx::Object* manager = world.findWithTag("ManagerUI");
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  if (ui != scene_.get()) {
    // A scene load ends whatever run was going.
    scene_ = ui ? vx::Ref<UIManager>(*ui) : vx::Ref<UIManager>();
    open_ = false;
  }
  if (!ui) return;
  const Player* ship = ui->myPlayer ? ui->myPlayer->get<Player>() : nullptr;
  if (!ship) return;
  if (!open_ && ship->enabled()) {
    open_ = true;
    began_ = true;
    wasDead_ = ship->dead;
    // The ship came on during the frame just played, so with 301 frames played the run starts at
    // 300.
    runs_.push_back({.startFrame = frames - 1, .endFrame = frames, .galaxy = ui->Level_Handler});
  }
  if (!open_) return;
  RunResult& run = runs_.back();
  run.endFrame = frames;
  run.galaxy = ui->Level_Handler;
  run.stars = ui->score;
  run.destruction = ui->DistanceOfShoot;
  // Keeps the highest value seen, even if the manager's own figure drops later.
  run.bestHit = std::max(run.bestHit, ui->BestHitThisRun);
  // Counts only the change from alive to dead, so a ship lying dead for many frames is one loss.
  if (ship->dead && !wasDead_) {
    run.died = true;
    ++run.deaths;
  }
  run.dead = ship->dead;
  wasDead_ = ship->dead;
  if (ui->ClearedTransElabled) run.cleared = true;
}

std::string describeRun(const RunResult& run) {
  return "galaxy " + std::to_string(run.galaxy + 1) + ", stars " + std::to_string(run.stars) +
         ", destruction " + std::to_string(run.destruction) + ", best hit " +
         std::to_string(run.bestHit) + (run.cleared ? ", cleared" : "");
}

}  // namespace game
