// The cost of one engine frame with many moving objects, each with a collider and a component.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/collider.h"
#include "platform/world.h"

namespace {

// Moves toward the ship like the track's objects and comes round again past it. The track
// grows with the count, so the crowding (and the number of touching pairs per object) stays
// that of a busy run.
class Drifter : public vx::Behaviour<Drifter> {
 public:
  float speed = 100;
  float length = 1000;
  int contacts = 0;
  void update() override {
    vx::Transform& t = transform();
    t.translate({0, 0, -speed * world().time().deltaTime}, vx::Space::World);
    if (t.position().z < 0) t.translate({0, 0, length}, vx::Space::World);
  }
  void onTriggerEnter(vx::Collider&) override { ++contacts; }
  static void describe(vx::TypeBuilder<Drifter>& t) { t.name("Drifter"); }
};

void populate(vx::World& world, int count) {
  const float length = std::max(1000.0f, static_cast<float>(count));
  for (int i = 0; i < count; ++i) {
    vx::Object& object = world.create("Thing");
    const float x = world.random().range(-150.0f, 150.0f);
    const float z = world.random().range(0.0f, length);
    object.transform().setPosition({x, -300, z});
    auto& drifter = object.add<Drifter>();
    drifter.speed = world.random().range(50.0f, 230.0f);
    drifter.length = length;
    auto& collider = object.add<vx::SphereCollider>();
    collider.radius = 4;
    collider.isTrigger = true;
  }
}

void BM_Frame(benchmark::State& state) {
  vx::World world;
  populate(world, static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) world.frame(1.0f / 60);  // settle: set-ups done, pairs known
  for (auto _ : state) world.frame(1.0f / 60);
  state.counters["objects"] = static_cast<double>(world.objectCount());
  state.counters["pairs"] = static_cast<double>(world.contacts().activePairs());
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
