#include "content/tutorial_content.h"

namespace game {

void buildTutorial(vx::World&) {}

}  // namespace game
