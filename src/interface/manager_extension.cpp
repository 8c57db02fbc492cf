// Placeholder bodies until the banner lands.
#include "interface/manager_extension.h"

namespace game {

vx::Routine ManagerExtension::TextRefresher(std::string) { co_return; }
void ManagerExtension::SendTextToEditor(std::string) {}

void ManagerExtension::describe(vx::TypeBuilder<ManagerExtension>& t) {
  t.name("ManagerExtension");
}

}  // namespace game
