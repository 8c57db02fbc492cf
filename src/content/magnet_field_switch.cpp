#include "content/magnet_field_switch.h"

#include "core/player.h"
#include "platform/collider.h"
#include "platform/object.h"

namespace game {

// Before the step's contacts, so a star is pulled from the first step of the effect.
void MagnetFieldSwitch::fixedUpdate() {
  const bool on = ship && ship->MagneticField;
  for (vx::Collider* reach : object().getAll<vx::Collider>()) reach->setEnabled(on);
}

void MagnetFieldSwitch::describe(vx::TypeBuilder<MagnetFieldSwitch>& t) {
  t.name("MagnetFieldSwitch").field("ship", &MagnetFieldSwitch::ship);
}

}  // namespace game
