#include "content/boss_content.h"

namespace game {

void buildBoss(vx::World&) {}

}  // namespace game
