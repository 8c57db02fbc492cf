/*
 * Checks what the game scene puts on the track, first as templates and then as a running game. The
 * template tests walk the spawner's object trees without starting a run, and assert that a list is
 * long enough or a reference set before relying on it. The run tests call startRun, step the world
 * in blocks of 60 frames to the second, and look at which objects appear and which are gone later.
 * The environments are addressed by position throughout: 0 is the squadron, 1 the belt and 2 the
 * barrage, so reordering them breaks several tests at once.
 */
#include "content/track_content.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_controller.h"
#include "support/game_fixture.h"
#include "world/background_buildings.h"
#include "world/droid_fire.h"
#include "world/enemy_droid_gen.h"
#include "world/enemy_fighter_jet.h"
#include "world/enemy_health.h"
#include "world/enemy_instantiate.h"
#include "world/forward.h"
#include "world/out_bounds.h"
#include "world/planets_instanciate.h"
#include "world/planets_movements.h"

namespace game {
namespace {

class TrackContentTest : public testing::GameFixture {
 protected:
  // Goes through the interface's own reference because a search by tag does not find the spawner
  // while it is switched off, which is how it stands before a run.
  GameController& controller() { return *ui().gameController->get<GameController>(); }
  std::set<std::string> namesOf(const char* tag) const {
    std::set<std::string> names;
    for (vx::Object* object : world.findAllWithTag(tag)) names.insert(object->name());
    return names;
  }
};

TEST_F(TrackContentTest, TheSpawnerWaitsSwitchedOffUntilARunStarts) {
  step(60);
  ASSERT_TRUE(ui().gameController);
  EXPECT_EQ(ui().gameController->tag(), "GameController");
  EXPECT_FALSE(ui().gameController->activeSelf());
  // The object does carry this tag, as checked above; the lookup comes back empty because it
  // passes over inactive objects.
  EXPECT_EQ(world.findWithTag("GameController"), nullptr);
  EXPECT_EQ(world.findWithTag("Star"), nullptr);

  startRun(world, Controls::Buttons);
  step();
  EXPECT_TRUE(ui().gameController->activeSelf());
  EXPECT_TRUE(ui().isStarted);
  // The count is exact, so a spawner routine that is dropped, or started twice, fails here.
  EXPECT_EQ(world.scheduler().routineCount(controller()), 5u);
}

TEST_F(TrackContentTest, TheSpawnerHoldsTheWaveObjectsStarAndThreeEnvironments) {
  GameController& spawner = controller();
  ASSERT_GE(spawner.Objects.size(), 4u);
  EXPECT_EQ(spawner.Objects[0]->name(), "EnemyJelly02");
  EXPECT_EQ(spawner.Objects[0]->tag(), "Enemy");
  EXPECT_EQ(spawner.Objects[1]->tag(), "Planets");
  ASSERT_TRUE(spawner.coin);
  EXPECT_EQ(spawner.coin->name(), "Star");
  EXPECT_EQ(spawner.coin->tag(), "Star");
  ASSERT_EQ(spawner.Enemies.size(), 3u);
  // The order matters as much as the tags: the planet environment sits between the two droid
  // containers.
  const char* tags[] = {"DroidContainer", "PlanetMids", "DroidContainer"};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(spawner.Enemies[i]->tag(), tags[i]);
  EXPECT_EQ(spawner.spwanPosition.y, -300);
  EXPECT_GT(spawner.spwanPosition.z, 500);
}

// Plays 150 seconds of a run and checks three things: that each expected kind turned up, that the
// object count stayed bounded, and that nothing active was left far behind the ship.
TEST_F(TrackContentTest, ARunFillsTheTrackAndClearsWhatThePlayerLetsPass) {
  startRun(world, Controls::Buttons);
  ui().Missile = 2;
  ui().Level_Handler = 1;
  // The menus and the templates stay; what the run adds is what must be cleared.
  const std::size_t atStart = world.objectCount();
  // The ship sits still in the middle lane; it neither shoots nor collects on its own.
  std::set<std::string> seen;
  std::size_t most = 0;
  for (int second = 0; second < 150; ++second) {
    // Missile and health are written again every second, so whatever the run does to them lasts 60
    // frames at most.
    ui().Missile = 2;
    player().health = 100;  // the test is about the track, not about surviving it
    step(60);
    // Names are sampled once a second, after the 60 frames, so something that came and went
    // between two samples would not be noted.
    for (vx::Object* object : world.objects()) seen.insert(object->name());
    most = std::max(most, world.objectCount());
  }
  for (const char* name :
       {"Star(Clone)", "DroneSquadron(Clone)", "AsteroidBelt(Clone)", "RocketBarrage(Clone)",
        "Drone", "Asteroid", "EnemyRocket", "DroidGunner(Clone)", "DroidScout(Clone)",
        "DroidBolt(Clone)", "Planets(Clone)", "JetRocket(Clone)"}) {
    EXPECT_EQ(seen.count(name), 1u) << name;
  }
  // The peak is compared, not the final count, so a pile-up in the middle of the run fails even if
  // it is cleared later. With 1000 objects at the start, a peak of 1399 passes and 1400 does not.
  EXPECT_LT(most - atStart, 400u) << "what passes the ship is cleared away";
  const vx::Object* cameraRig = world.findWithTag("MainCamera");
  for (vx::Object* object : world.objects()) {
    // The camera watches from behind the ship; everything else that is still about is ahead.
    if (object->activeInHierarchy() && object != cameraRig && object->parent() != cameraRig) {
      // Inactive objects are left out, and so are the camera rig and its direct children. The
      // limit is a fixed place on the track, not a distance from the ship.
      EXPECT_GT(object->transform().position().z, -250) << object->name();
    }
  }
}

// The spawners' components in an environment template's tree.
template <class T>
std::vector<T*> inTree(const vx::Object& root) {
  // Takes the root's own components first and then descends child by child, so spawners nested at
  // whatever depth are found, parents before their children.
  std::vector<T*> found = root.getAll<T>();
  for (const vx::Object* child : root.children()) {
    for (T* more : inTree<T>(*child)) found.push_back(more);
  }
  return found;
}

TEST_F(TrackContentTest, EachEnvironmentCarriesItsOwnSpawnersWithTemplatesThatFitThem) {
  const std::vector<vx::Ref<vx::Object>>& environments = controller().Enemies;
  ASSERT_EQ(environments.size(), 3u);

  // The squadron: a droid lane of two droid kinds, and a generator of high droids.
  const auto droidLanes = inTree<OutBounds>(*environments[0]);
  ASSERT_EQ(droidLanes.size(), 1u);
  // One lane component serves all three environments and its flags tell them apart: isEnemyDroid
  // here, isPlanet in the belt, and neither for the barrage's spheres.
  EXPECT_TRUE(droidLanes[0]->isEnemyDroid);
  ASSERT_TRUE(droidLanes[0]->PlanetHolder);
  // Despite its name, PlanetHolder holds whatever the lane sends, here the two droid kinds.
  ASSERT_EQ(droidLanes[0]->PlanetHolder->children().size(), 2u);
  for (const vx::Object* droid : droidLanes[0]->PlanetHolder->children()) {
    EXPECT_EQ(droid->tag(), "Droids");
    ASSERT_NE(droid->get<DroidFire>(), nullptr);
    EXPECT_FALSE(droid->get<DroidFire>()->isBossDroid);
    EXPECT_TRUE(droid->get<DroidFire>()->Laser);
  }
  const auto generators = inTree<EnemyDroidGen>(*environments[0]);
  ASSERT_EQ(generators.size(), 1u);
  ASSERT_TRUE(generators[0]->Droid);
  EXPECT_EQ(generators[0]->Droid->tag(), "Droids");

  // The belt: the two asteroid streams, the planet field and the planet lane.
  const auto streams = inTree<EnemyInstantiate>(*environments[1]);
  ASSERT_EQ(streams.size(), 1u);
  ASSERT_TRUE(streams[0]->AsteroidsHolder);
  EXPECT_GE(streams[0]->AsteroidsHolder->children().size(), 1u);
  EXPECT_EQ(streams[0]->EnemyPos.y, -300);
  EXPECT_GE(streams[0]->EnemyPos.z, 600);
  const auto fields = inTree<PlanetsInstanciate>(*environments[1]);
  ASSERT_EQ(fields.size(), 1u);
  const auto& planets = fields[0]->object().children();
  ASSERT_GE(planets.size(), 5u) << "enough for the most first planets";
  for (const vx::Object* planet : planets) {
    EXPECT_EQ(planet->name(), "Planets") << "so each copy is cleared after 100 seconds";
    EXPECT_NE(planet->get<PlanetsMovements>(), nullptr);
    // These children are the models the copies are made from, so they rest switched off
    // themselves.
    EXPECT_FALSE(planet->activeSelf());
  }
  const auto planetLanes = inTree<OutBounds>(*environments[1]);
  ASSERT_EQ(planetLanes.size(), 1u);
  EXPECT_TRUE(planetLanes[0]->isPlanet);
  ASSERT_TRUE(planetLanes[0]->PlanetHolder);
  EXPECT_GE(planetLanes[0]->PlanetHolder->children().size(), 1u);

  // The barrage: fighter jets, and a lane of drifting sphere rings.
  const auto jets = inTree<EnemyFighterJet>(*environments[2]);
  ASSERT_GE(jets.size(), 1u);
  for (const EnemyFighterJet* jet : jets) EXPECT_TRUE(jet->Rocket);
  const auto sphereLanes = inTree<OutBounds>(*environments[2]);
  ASSERT_EQ(sphereLanes.size(), 1u);
  EXPECT_FALSE(sphereLanes[0]->isPlanet || sphereLanes[0]->isEnemyDroid);
  const vx::Object* ring = sphereLanes[0]->PlanetHolder->children().front();
  // The later sphere lane test finds the sent copy as "Sphere(Clone)", so renaming this template
  // breaks that lookup too.
  EXPECT_EQ(ring->name(), "Sphere");
  EXPECT_EQ(ring->tag(), "OutBounds");
  EXPECT_NE(ring->get<Forward>(), nullptr);
}

TEST_F(TrackContentTest, TheSkylineStartsWithTheRunAndWhatItSendsIsClearedBehindTheShip) {
  vx::Object* skyline = ui().gameController->findChild("Scenery/Skyline");
  ASSERT_NE(skyline, nullptr);
  ASSERT_NE(skyline->get<BackgroundBuildings>(), nullptr);
  EXPECT_FALSE(skyline->activeInHierarchy());
  startRun(world, Controls::Buttons);
  step();
  // Refs rather than raw pointers, because these objects are expected to be destroyed during the
  // test: a Ref then reads as false, where a plain pointer would dangle.
  std::vector<vx::Ref<vx::Object>> sent;
  for (vx::Object* object : world.objects()) {
    // One frame into the run, the active objects with a Forward component are the ones the skyline
    // has just sent.
    if (object->get<Forward>() && object->activeInHierarchy()) sent.emplace_back(*object);
  }
  EXPECT_EQ(sent.size(), 3u) << "one near, one on each side";
  for (int second = 0; second < 60; ++second) {
    // Health is topped up each second to keep the ship alive through the minute that the
    // structures need to pass and be cleared.
    player().health = 100;
    step(60);
  }
  for (const vx::Ref<vx::Object>& structure : sent) EXPECT_FALSE(structure);
}

TEST_F(TrackContentTest, TheBarragesSphereLaneSendsASlowRingOfOrbsThatMissilesCanFind) {
  startRun(world, Controls::Buttons);
  step();
  // The barrage is placed directly instead of waiting for the spawner to bring it, which ties the
  // lane's timing to this frame.
  world.instantiate(*controller().Enemies[2], {0, 0, 0}, vx::identityRotation());
  // 96 frames are 1.6 s, just past the 90 frames of the first wait.
  step(96);  // the lane's first send comes after a second and a half
  vx::Object* ring = world.find("Sphere(Clone)");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->tag(), "OutBounds");
  const float speed = ring->get<Forward>()->speed;
  EXPECT_GE(speed, 8);
  EXPECT_LE(speed, 24);
  ASSERT_GE(ring->children().size(), 3u);
  // Ring and orbs share a name but not a tag: the ring is OutBounds, and each orb carries the
  // Enemy tag itself.
  for (const vx::Object* orb : ring->children()) {
    EXPECT_EQ(orb->name(), "Sphere");
    EXPECT_EQ(orb->tag(), "Enemy") << "a missile kills what is tagged so";
  }
}

TEST_F(TrackContentTest, AnEnemysScaleIsItsHealthSoHitsShrinkIt) {
  const vx::Object& jelly = *controller().Objects[0];
  const auto health = static_cast<float>(jelly.get<EnemyHealth>()->Health);
  // All three axes must equal the health exactly, so a Health of 30 needs a scale of (30, 30, 30);
  // changing one in the template means changing the other.
  EXPECT_EQ(jelly.transform().localScale(), vx::Vec3(health, health, health));
  EXPECT_NE(jelly.findChild("CloseCall"), nullptr);
  EXPECT_EQ(jelly.findChild("CloseCall")->tag(), "CloseCall");
}

}  // namespace
}  // namespace game
