// What an explosion looks like at a given moment, as soft additive streaks: a white-hot flash
// that is gone in a few frames, a fireball in the burst's colour, sparks that shoot out, slow
// down and cool, and a few slower embers. Pure: the same burst at the same age gives the same
// particles, so the GPU side only draws them.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace vx::screen {

struct BurstShape {
  glm::vec3 centre{0.0f};
  glm::vec3 colour{1.0f, 0.6f, 0.2f};
  float size = 50.0f;  // how far the sparks fly
  int sparks = 24;
  float seconds = 1.0f;
  std::uint32_t seed = 0;
};

// A soft round blob stretched from `tail` to `head` (the same point for a round one).
struct Particle {
  glm::vec3 tail{0.0f};
  glm::vec3 head{0.0f};
  float radius = 1.0f;
  glm::vec3 colour{1.0f};  // premultiplied brightness, added onto the scene
};

// Adds the particles of `burst` at `age` seconds to `out`; nothing once it has faded.
void burstParticles(const BurstShape& burst, float age, std::vector<Particle>& out);

// How many particles a burst of `sparks` sparks gives at most.
int particleCount(int sparks);

}  // namespace vx::screen
