/*
 * Keeps the resolution choice in step with the settings store: start reads it, and Toggle flips it
 * and writes it back at once.
 */
#include "content/resolution_switch.h"

#include "platform/settings_store.h"
#include "platform/world.h"

namespace game {

bool autoResolutionOn(const vx::SettingsStore& store) {
  // Any stored value but 0 counts as on.
  return store.getInt(kResolutionKey, 1) != 0;
}

void ResolutionSwitch::start() { automatic = autoResolutionOn(world().settings()); }

void ResolutionSwitch::Toggle() {
  automatic = !automatic;
  world().settings().setInt(kResolutionKey, automatic ? 1 : 0);
  world().settings().flush();
}

void ResolutionSwitch::describe(vx::TypeBuilder<ResolutionSwitch>& t) {
  t.name("ResolutionSwitch")
      .field("automatic", &ResolutionSwitch::automatic)
      .op("Toggle", &ResolutionSwitch::Toggle);
}

}  // namespace game
