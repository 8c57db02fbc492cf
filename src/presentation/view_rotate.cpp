// The ship reference holder.
#include "presentation/view_rotate.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

// The tag is looked up at set-up only, so a ship that appears later is not picked up.
void ViewRotate::start() { Go = world().findWithTag("Player"); }

void ViewRotate::describe(vx::TypeBuilder<ViewRotate>& t) {
  t.name("ViewRotate").field("Go", &ViewRotate::Go);
}

}  // namespace game
