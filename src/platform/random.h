// The engine's seedable uniform random generator. It is our own (a xoshiro128** generator with
// its own range mapping) so a seed replays the same run on every standard library.
#pragma once

#include <array>
#include <cstdint>

namespace vx {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // An integer in [min, max): the upper bound is excluded; equal bounds give min. Bounds in
  // descending order give a value between them with both ends included, [max, min].
  std::int32_t range(std::int32_t min, std::int32_t max);
  // A real number in [min, max], both ends included, in whichever order the bounds come.
  float range(float min, float max);
  // A real number in [0, 1].
  float value();
  std::uint32_t next();

 private:
  std::array<std::uint32_t, 4> state_{};
};

}  // namespace vx
