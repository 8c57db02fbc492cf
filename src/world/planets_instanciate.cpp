/*
 * Fills the field in two ways from the same child templates: a handful of planets placed at once
 * at rising depths, and an endless routine that adds one far planet at a time. The routine steps
 * through four sectors to spread the planets around the view, and draws template and position at
 * random within each.
 */
#include "world/planets_instanciate.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kFewestFirst = 3;
constexpr std::int32_t kMostFirst = 5;
constexpr std::int32_t kBandDepth = 100;  // the j-th first planet lies 100 (j + 1) to +79 ahead
constexpr std::int32_t kBandSpread = 80;
constexpr std::int32_t kFirstHalfPause = 17;
constexpr std::int32_t kHalfPause = 12;
constexpr std::int32_t kSectors = 4;
}  // namespace

void PlanetsInstanciate::start() {
  Z_Position = 1000;
  // The value 10 marks the first pass of the routine, which replaces it before any waiting is
  // done.
  wait = 10;
  planets.clear();
  // Child order matters: the opening planets use the templates in this order, one each, and the
  // holder's later children may not appear among them.
  for (vx::Object* child : object().children()) planets.push_back(*child);
  startRoutine("PlanetsInstance");
  PlanetsStart();
}

// The templates sit inactive under the field, so each copy is switched on as it is sent.
void PlanetsInstanciate::send(const vx::Object& planet, vx::Vec3 at) {
  world().instantiate(planet, at, vx::identityRotation()).setActive(true);
}

void PlanetsInstanciate::PlanetsStart() {
  vx::Random& random = world().random();
  const std::int32_t count = random.range(kFewestFirst, kMostFirst + 1);
  for (std::int32_t j = 0; j < count; ++j) {
    const auto index = static_cast<std::size_t>(j);
    // Each x is drawn independently, so two opening planets can share one; their depths still
    // differ.
    const std::int32_t x = positionX[static_cast<std::size_t>(
        random.range(0, static_cast<std::int32_t>(positionX.size())))];
    const std::int32_t nearest = kBandDepth * (j + 1);
    // The bands never overlap: the first covers 100 to 179 and the second 200 to 279, so
    // neighbours lie at least 21 apart in depth.
    const std::int32_t z = random.range(nearest, nearest + kBandSpread);
    // With fewer templates than the drawn count, the rest are skipped. The count can reach 5, so
    // positiony needs an entry for each index up to 4.
    if (index < planets.size() && planets[index]) {
      send(*planets[index],
           {static_cast<float>(x), static_cast<float>(positiony[index]), static_cast<float>(z)});
    }
  }
}

vx::Routine PlanetsInstanciate::PlanetsInstance() {
  vx::Random& random = world().random();
  std::int32_t sector = 0;
  while (true) {
    if (sector >= kSectors) sector = 0;
    // The first pass turns 10 into 17 and every later one gives 12. The pause is waited twice
    // below, so the second planet comes after 34 seconds and the following ones 24 seconds apart.
    wait = wait == 10 ? kFirstHalfPause : kHalfPause;
    const std::int32_t above = random.range(100, 200);
    // Drawn with its bounds the other way round, which takes both ends: -200..-100.
    const std::int32_t below = random.range(-100, -200);
    // Upper left, lower left, then upper right twice.
    const bool left = sector < 2;
    const std::int32_t x = left ? random.range(-150, 0) : random.range(0, 150);
    // Sector 1 is the only one below: sector 0 gives x -150 to -1 with y 100 to 199, sector 1 the
    // same x with a negative y, and sectors 2 and 3 give x 0 to 149 with y 100 to 199.
    const std::int32_t y = sector == 1 ? below : above;
    // An empty list has no valid index to draw, so the pass only waits and moves on to the next
    // sector.
    if (!planets.empty()) {
      const vx::Ref<vx::Object>& chosen = planets[static_cast<std::size_t>(
          random.range(0, static_cast<std::int32_t>(planets.size())))];
      if (chosen) {
        send(*chosen,
             {static_cast<float>(x), static_cast<float>(y), static_cast<float>(Z_Position)});
      }
    }
    co_await vx::WaitSeconds{static_cast<double>(wait)};
    co_await vx::WaitSeconds{static_cast<double>(wait)};
    ++sector;
  }
}

void PlanetsInstanciate::describe(vx::TypeBuilder<PlanetsInstanciate>& t) {
  t.name("PlanetsInstanciate")
      .field("Z_Position", &PlanetsInstanciate::Z_Position)
      .field("wait", &PlanetsInstanciate::wait)
      .op("PlanetsInstance", &PlanetsInstanciate::PlanetsInstance);
}

}  // namespace game
