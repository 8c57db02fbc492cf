/*
 * Watches a run in tilt mode and turns it to buttons when tilt is refused or no reading comes in
 * time. The wait and the turned flag belong to one spell of tilt steering: leaving that mode
 * clears both.
 */
#include "frontend/web/tilt_fallback.h"

#include "core/player.h"
#include "frontend/screen/run_controls.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace vx::web {

std::optional<std::string> TiltFallback::update(vx::World& world, double now, bool sensorReading,
                                                bool refused) {
  if (screen::runControls(world) != game::Controls::Tilt) {
    tiltSince_.reset();
    turned_ = false;
    return std::nullopt;
  }
  if (!tiltSince_) tiltSince_ = now;
  // A refusal counts even when a reading is there, and it skips the wait below. Without one, a
  // tilt run first seen at 10.0 turns at 11.5 at the earliest.
  if (turned_ || (sensorReading && !refused)) return std::nullopt;
  if (!refused && now - *tiltSince_ < kPatience) return std::nullopt;
  turned_ = true;
  steerWithButtons(world);
  return std::string(refused ? "Tilt was not allowed: steer with the buttons"
                             : "This device gives no tilt: steer with the buttons");
}

void steerWithButtons(vx::World& world) {
  vx::Object* shipObject = world.findWithTag("Player");
  // The ship and the UI are looked up separately, so a missing ship does not keep the buttons from
  // showing.
  game::Player* ship = shipObject ? shipObject->get<game::Player>() : nullptr;
  if (ship) ship->ButtonOrTilt = false;
  vx::Object* managerObject = world.findWithTag("ManagerUI");
  game::UIManager* ui = managerObject ? managerObject->get<game::UIManager>() : nullptr;
  if (!ui) return;
  if (ui->LRBtns) ui->LRBtns->setActive(true);
  // The first game's hint for tilting gives way to the one for the buttons.
  if (ui->MoveTutorial.size() > 1 && ui->MoveTutorial[0] && ui->MoveTutorial[0]->activeSelf()) {
    ui->MoveTutorial[0]->setActive(false);
    if (ui->MoveTutorial[1]) ui->MoveTutorial[1]->setActive(true);
  }
}

}  // namespace vx::web
