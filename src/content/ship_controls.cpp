/*
 * Finds the ship and the UI manager, then ties widgets to operations on them by name. If either is
 * missing nothing is bound, while a missing widget only skips its own binding.
 */
#include "content/ship_controls.h"

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {
// Fires while a finger (or the mouse) holds the button down.
void holdToFire(vx::Object* button, Player& ship, const char* trigger) {
  if (!button) return;
  auto* bindings = button->get<vx::PointerBindings>();
  // An existing component is reused, so bindings it already carries are not left on a second one.
  if (!bindings) bindings = &button->add<vx::PointerBindings>();
  // The same operation gets true on press and false on release, which is what ends the firing.
  bindings->whenDown(ship, trigger, {vx::Value{true}}).whenUp(ship, trigger, {vx::Value{false}});
}
}  // namespace

void bindWeaponButtons(vx::World& world) {
  vx::Object* shipObject = world.findWithTag("Player");
  vx::Object* managerObject = world.find("UIManager");
  Player* ship = shipObject ? shipObject->get<Player>() : nullptr;
  UIManager* ui = managerObject ? managerObject->get<UIManager>() : nullptr;
  if (!ship || !ui) return;
  holdToFire(ui->MissilePanel.get(), *ship, "FireMissele");
  vx::Object* hud = world.find("HUD");
  holdToFire(hud ? hud->findChild("LaserButton") : nullptr, *ship, "isFiring");
  if (ui->BombPanel) {
    if (auto* bomb = ui->BombPanel->get<vx::Button>()) bomb->bind(*ship, "DestroyAllEnemies");
  }
  if (ui->PauseBtn) {
    if (auto* pause = ui->PauseBtn->get<vx::Button>()) pause->bind(*ui, "PauseButton");
  }
}

}  // namespace game
