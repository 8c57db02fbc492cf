/*
 * Offers size and sparks by name; the other members stay unlisted.
 */
#include "platform/burst.h"

namespace vx {

void Burst::describe(TypeBuilder<Burst>& t) {
  t.name("Burst").field("size", &Burst::size).field("sparks", &Burst::sparks);
}

}  // namespace vx
