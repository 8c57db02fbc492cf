#include "content/menu_content.h"

namespace game {

void buildMenus(vx::World&) {}

}  // namespace game
