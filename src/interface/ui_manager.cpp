#include "interface/ui_manager.h"

namespace game {

void UIManager::describe(vx::TypeBuilder<UIManager>& t) {
  t.name("UIManager").field("canMove", &UIManager::canMove);
}

}  // namespace game
