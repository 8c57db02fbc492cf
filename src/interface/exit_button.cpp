// Ends the application from a button.
#include "interface/exit_button.h"

#include "platform/world.h"

namespace game {

void ExitButton::Activate() { world().quitApplication(); }

void ExitButton::describe(vx::TypeBuilder<ExitButton>& t) {
  t.name("ExitButton").op("Activate", &ExitButton::Activate);
}

}  // namespace game
