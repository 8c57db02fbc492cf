// The left pointer flag.
#include "presentation/left.h"

#include "platform/world.h"

namespace game {

// A press sets the flag and logs it; the release clears the flag without a log line.
void Left::onPointerDown() {
  m_Left = true;
  world().log().debug("Left");
}

void Left::onPointerUp() { m_Left = false; }

void Left::describe(vx::TypeBuilder<Left>& t) { t.name("Left").field("m_Left", &Left::m_Left); }

}  // namespace game
