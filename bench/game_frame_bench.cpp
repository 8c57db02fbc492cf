// The cost of one frame of a busy run: the real game scene with every spawner going and the
// autopilot playing, measured after a minute of simulated play.
#include <benchmark/benchmark.h>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "frontend/autopilot/autopilot.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_BusyRunFrame(benchmark::State& state) {
  vx::World world(
      vx::WorldOptions{.seed = static_cast<std::uint64_t>(state.range(0)), .settings = {}});
  game::registerScenes(world);
  world.loadScene(game::kGameSceneIndex);
  // A later galaxy: every wave object takes part, and stars come wherever the ship is.
  world.find("UIManager")->get<game::UIManager>()->Level_Handler = 5;
  game::startRun(world, game::Controls::Tilt);
  game::Autopilot pilot(world);
  for (int i = 0; i < 60 * 60; ++i) {
    pilot.drive();
    world.frame(kFrame);
  }
  std::size_t fewest = world.objectCount();
  std::size_t most = fewest;
  for (auto _ : state) {
    pilot.drive();
    world.frame(kFrame);
    fewest = std::min(fewest, world.objectCount());
    most = std::max(most, world.objectCount());
  }
  state.counters["objects_min"] = static_cast<double>(fewest);
  state.counters["objects_max"] = static_cast<double>(most);
  state.counters["colliders_now"] = static_cast<double>(world.contacts().colliderCount());
}
BENCHMARK(BM_BusyRunFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
