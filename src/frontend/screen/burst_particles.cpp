#include "frontend/screen/burst_particles.h"

#include <algorithm>
#include <cmath>

namespace vx::screen {
namespace {

// Fractions of the burst's life.
constexpr float kFlashEnd = 0.16f;
constexpr float kFireballEnd = 0.45f;
constexpr float kEmbersPerSpark = 0.34f;

// A small deterministic generator, so a burst looks the same on every frame it is drawn.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  float next() {  // in [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  glm::vec3 direction() {  // uniform on the sphere
    const float z = 2.0f * next() - 1.0f;
    const float a = 6.2831853f * next();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
  }

 private:
  std::uint32_t state_;
};

// Fast at first, slowing to a stop at the end: the fraction of the way out at life fraction f.
float eased(float f) { return 1.0f - (1.0f - f) * (1.0f - f); }

glm::vec3 hot(glm::vec3 colour, float heat) {
  return glm::mix(colour, glm::vec3(1.0f, 0.97f, 0.9f), std::clamp(heat, 0.0f, 1.0f));
}

}  // namespace

int particleCount(int sparks) {
  const int n = std::max(sparks, 0);
  return 2 + n + static_cast<int>(static_cast<float>(n) * kEmbersPerSpark);
}

void burstParticles(const BurstShape& burst, float age, std::vector<Particle>& out) {
  if (burst.seconds <= 0.0f || age < 0.0f || age >= burst.seconds) return;
  const float f = age / burst.seconds;
  const glm::vec3 c = burst.centre;
  const float size = burst.size;

  if (f < kFlashEnd) {
    const float k = f / kFlashEnd;
    const float fade = (1.0f - k) * (1.0f - k);
    out.push_back({c, c, size * (0.55f + 0.35f * k), hot(burst.colour, 0.8f) * 1.6f * fade});
  }
  if (f < kFireballEnd) {
    const float k = f / kFireballEnd;
    out.push_back({c, c, size * (0.35f + 0.45f * eased(k)), burst.colour * (1.0f - k) * 0.9f});
  }

  Dice dice(burst.seed);
  const int sparks = std::max(burst.sparks, 0);
  for (int i = 0; i < sparks; ++i) {
    const glm::vec3 direction = dice.direction();
    const float reach = size * (0.9f + 0.9f * dice.next());
    const float life = 0.55f + 0.45f * dice.next();  // of the burst's
    if (f >= life) continue;
    const float k = f / life;
    // The streak trails back along its path, long while fast, a point when it has stopped.
    const float lead = eased(k);
    const float trail = eased(std::max(0.0f, k - 0.22f * (1.0f - k)));
    const glm::vec3 colour = hot(burst.colour, 0.7f - 2.5f * k) * (1.0f - k) * 1.2f;
    out.push_back({c + direction * (reach * trail), c + direction * (reach * lead),
                   size * 0.03f * (1.0f + (1.0f - k)), colour});
  }
  const int embers = static_cast<int>(static_cast<float>(sparks) * kEmbersPerSpark);
  for (int i = 0; i < embers; ++i) {
    const glm::vec3 direction = dice.direction();
    const float reach = size * (0.3f + 0.4f * dice.next());
    const glm::vec3 at = c + direction * (reach * eased(f));
    // Cooling from the burst's colour toward a dull red as it fades.
    const glm::vec3 colour = glm::mix(burst.colour, glm::vec3(0.5f, 0.08f, 0.02f), f) * (1.0f - f);
    out.push_back({at, at, size * (0.12f + 0.06f * dice.next()), colour * 0.7f});
  }
}

}  // namespace vx::screen
