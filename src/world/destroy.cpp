/*
 * start() picks one of two ways to go: a timed removal for a blast, or a routine that checks the
 * children once a frame.
 */
#include "world/destroy.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kBlastLife = 2;
}

void Destroy::start() {
  if (isBlast) {
    world().destroy(object(), kBlastLife);
  } else {
    startRoutine(removeWhenEmpty());
  }
}

vx::Routine Destroy::removeWhenEmpty() {
  // The first check waits a frame, so children added during set-up are counted.
  co_await vx::NextFrame{};
  while (!object().children().empty()) co_await vx::NextFrame{};
  world().destroy(object());
}

void Destroy::describe(vx::TypeBuilder<Destroy>& t) {
  t.name("Destroy").field("isBlast", &Destroy::isBlast);
}

}  // namespace game
