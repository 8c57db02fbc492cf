// The right pointer flag.
#include "presentation/right.h"

namespace game {

void Right::onPointerDown() { m_right = true; }

void Right::onPointerUp() { m_right = false; }

void Right::describe(vx::TypeBuilder<Right>& t) {
  t.name("Right").field("m_right", &Right::m_right);
}

}  // namespace game
