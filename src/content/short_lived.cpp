/*
 * Schedules its object's removal once, when it starts, so seconds must be set before then.
 */
#include "content/short_lived.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

void ShortLived::start() { world().destroy(object(), seconds); }

void ShortLived::describe(vx::TypeBuilder<ShortLived>& t) {
  t.name("ShortLived").field("seconds", &ShortLived::seconds);
}

}  // namespace game
