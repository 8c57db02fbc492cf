/*
 * Reads the stored vibration choice at start, then flips it and writes it back on each toggle.
 */
#include "content/vibration_switch.h"

#include "content/ship_vibration.h"
#include "platform/world.h"

namespace game {

void VibrationSwitch::start() { on = vibrationOn(world().settings()); }

void VibrationSwitch::Toggle() {
  // Relies on start() having run: before that, on is its default true and a press stores 0.
  on = !on;
  world().settings().setInt(kVibrationKey, on ? 1 : 0);
  world().settings().flush();
  // Switched on, a short buzz says what it means.
  if (on) world().haptics().vibrate(kHitBuzz);
}

void VibrationSwitch::describe(vx::TypeBuilder<VibrationSwitch>& t) {
  t.name("VibrationSwitch")
      .field("on", &VibrationSwitch::on)
      .op("Toggle", &VibrationSwitch::Toggle);
}

}  // namespace game
