#include "content/colour_effects_content.h"

namespace game {

void buildColourEffects(vx::World&) {}

}  // namespace game
