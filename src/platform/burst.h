// An explosion's look as data: a flash, sparks flying out and fading and a few slower embers, in
// the colour of whatever burst there (this colour when nothing did). The window's renderer plays
// it from the first frame it draws the object; the game only places the object and removes it.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {

class Burst : public Behaviour<Burst> {
 public:
  Color color{1.0f, 0.6f, 0.2f, 1.0f};
  float size = 50;    // how far the sparks fly, in world units
  int sparks = 24;    // how many
  float seconds = 1;  // until the last spark has faded, in real time

  // The renderer's record of this copy: when it first drew it, the colour it chose, its seed.
  double shownAt = -1;
  Color shownColor{1, 1, 1, 1};
  std::uint32_t seed = 0;

  void awake() override { shownAt = -1; }
  static void describe(TypeBuilder<Burst>& t);
};

}  // namespace vx
