// The greeting by the stored name.
#include "presentation/fetch_name.h"

#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

// The name is read once, at start, so one stored later does not reach the label until start runs
// again.
void FetchName::start() {
  if (auto* label = object().get<vx::Text>()) {
    label->text = "Astronat, " + read(world().settings(), keys::name);
  }
}

void FetchName::describe(vx::TypeBuilder<FetchName>& t) { t.name("FetchName"); }

}  // namespace game
