/*
 * Generates repeatable pseudo-random numbers with xoshiro128**. reseed spreads one 64-bit seed
 * over the state through splitmix, next advances that state, and range and value shape its draws.
 * Adding or removing a draw shifts the results of later ones.
 */
#include "platform/random.h"

namespace vx {

namespace {
// k must lie between 1 and 31, as a shift by 32 is undefined.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (std::size_t i = 0; i < state_.size(); i += 2) {
    const std::uint64_t bits = splitmix(seed);
    state_[i] = static_cast<std::uint32_t>(bits);
    state_[i + 1] = static_cast<std::uint32_t>(bits >> 32);
  }
}

std::uint32_t Random::next() {
  // The result comes from the state before the update, and the steps below depend on their order.
  const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 11);
  return result;
}

std::int32_t Random::range(std::int32_t min, std::int32_t max) {
  std::int64_t low = min;
  std::int64_t span = static_cast<std::int64_t>(max) - min;
  if (span == 0) return min;
  if (span < 0) {
    // Reversed bounds include both ends: range(5, 2) gives low 2 and span 4, so 2 to 5.
    low = max;
    span = -span + 1;
  }
  // Rejection keeps every value equally likely.
  const std::uint64_t bound = static_cast<std::uint64_t>(span);
  // The largest multiple of bound within 2^32: for 10 it is 4294967290, and the six draws from
  // there up are repeated.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % bound);
  std::uint64_t draw = 0;
  do {
    draw = next();
  } while (draw >= limit);
  return static_cast<std::int32_t>(low + static_cast<std::int64_t>(draw % bound));
}

float Random::value() {
  // 24 bits reach every float step of [0, 1], and 2^24 - 1 maps onto 1 itself.
  return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace vx
