/*
 * Keeps a copy of the stored setting, read once in start(); Toggle flips that copy, not a fresh
 * reading, then stores and flushes it.
 */
#include "content/screen_shake_switch.h"

#include "content/screen_shake.h"
#include "platform/world.h"

namespace game {

void ScreenShakeSwitch::start() { on = screenShakeOn(world().settings()); }

void ScreenShakeSwitch::Toggle() {
  on = !on;
  world().settings().setInt(kScreenShakeKey, on ? 1 : 0);
  world().settings().flush();
}

void ScreenShakeSwitch::describe(vx::TypeBuilder<ScreenShakeSwitch>& t) {
  t.name("ScreenShakeSwitch")
      .field("on", &ScreenShakeSwitch::on)
      .op("Toggle", &ScreenShakeSwitch::Toggle);
}

}  // namespace game
