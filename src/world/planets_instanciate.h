// A planet field: three to five planets scattered ahead at set-up, then one planet from far
// ahead every 24 seconds (34 for the first pause), in turn above-left, below-left and
// above-right twice.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/behaviour.h"

namespace game {

class PlanetsInstanciate : public vx::Behaviour<PlanetsInstanciate> {
 private:
  std::vector<vx::Ref<vx::Object>> planets;  // its own children, in order: the planet templates

 public:
  // Where the first planets may hang sideways, and their heights by their order.
  static constexpr std::array<std::int32_t, 6> positionX{-309, -56, -104, 110, 336, 200};
  static constexpr std::array<std::int32_t, 5> positiony{100, 108, -100, -108, 175};
  std::int32_t Z_Position = 1000;  // depth of the later planets
  std::int32_t wait = 10;          // half the pause before the next later planet, in seconds

  void start() override;
  vx::Routine PlanetsInstance();
  static void describe(vx::TypeBuilder<PlanetsInstanciate>& t);

 private:
  void PlanetsStart();
  void send(const vx::Object& planet, vx::Vec3 at);
};

}  // namespace game
