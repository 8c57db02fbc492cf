/*
 * start() lists the child templates, launches one endless routine per side and sends a first
 * building. Each routine flips the shared pause, sends a random template to a random place far
 * ahead and sleeps for that pause.
 */
#include "world/background_buildings.h"

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kShortPause = 12;
constexpr std::int32_t kLongPause = 15;
constexpr float kFarAhead = 1000;
constexpr float kLowest = -30;
constexpr float kHighest = 50;
}  // namespace

void BackgroundBuildings::start() {
  // Clearing first keeps a repeated start() from listing the children twice.
  Buildings.clear();
  for (vx::Object* child : object().children()) Buildings.push_back(*child);
  startRoutine("BuildingsInstanciateLeft");
  startRoutine("BuildingsInstanciateRight");
  wait = kShortPause;
  FirstStart();
}

// The templates sit switched off under the holder; each copy is switched on as it is sent.
void BackgroundBuildings::send(vx::Vec3 at) {
  // With no templates nothing is sent, but the routines keep running.
  if (Buildings.empty()) return;
  const vx::Ref<vx::Object>& chosen = Buildings[static_cast<std::size_t>(
      world().random().range(0, static_cast<std::int32_t>(Buildings.size())))];
  if (chosen) world().instantiate(*chosen, at, vx::identityRotation()).setActive(true);
}

// From 12 it goes to 15; from 15, or the initial 0, it goes to 12. The other side's flips count
// too, so the pause a side gets depends on how the two interleave.
void BackgroundBuildings::toggleWait() { wait = wait == kShortPause ? kLongPause : kShortPause; }

// The sideways draws name their larger bound first, which takes both ends.
void BackgroundBuildings::FirstStart() {
  vx::Random& random = world().random();
  const auto x = static_cast<float>(random.range(300, 250));
  const auto z = static_cast<float>(random.range(250, 300));
  send({x, kLowest, z});
}

vx::Routine BackgroundBuildings::BuildingsInstanciateLeft() {
  while (true) {
    toggleWait();
    // Left means positive x here, 150 to 200; the right routine uses -120 to -80.
    const auto x = static_cast<float>(world().random().range(200, 150));
    send({x, world().random().range(kLowest, kHighest), kFarAhead});
    co_await vx::WaitSeconds{static_cast<double>(wait)};
  }
}

vx::Routine BackgroundBuildings::BuildingsInstanciateRight() {
  while (true) {
    toggleWait();
    const auto x = static_cast<float>(world().random().range(-80, -120));
    send({x, world().random().range(kLowest, kHighest), kFarAhead});
    co_await vx::WaitSeconds{static_cast<double>(wait)};
  }
}

void BackgroundBuildings::describe(vx::TypeBuilder<BackgroundBuildings>& t) {
  t.name("BackgroundBuildings")
      .op("BuildingsInstanciateLeft", &BackgroundBuildings::BuildingsInstanciateLeft)
      .op("BuildingsInstanciateRight", &BackgroundBuildings::BuildingsInstanciateRight);
}

}  // namespace game
