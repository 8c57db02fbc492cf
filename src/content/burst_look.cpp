/*
 * Adds a burst component to the given blast object and copies the caller's look settings into it.
 */
#include "content/burst_look.h"

#include "platform/burst.h"
#include "platform/object.h"

namespace game {

void burstLook(vx::Object& blast, vx::Color colour, float size, int sparks, float seconds) {
  auto& burst = blast.add<vx::Burst>();
  burst.color = colour;
  burst.size = size;
  burst.sparks = sparks;
  burst.seconds = seconds;
}

}  // namespace game
