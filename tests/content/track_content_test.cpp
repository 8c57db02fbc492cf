#include "content/track_content.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_controller.h"
#include "support/game_fixture.h"
#include "world/enemy_health.h"

namespace game {
namespace {

class TrackContentTest : public testing::GameFixture {
 protected:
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
  EXPECT_EQ(world.findWithTag("GameController"), nullptr);
  EXPECT_EQ(world.findWithTag("Star"), nullptr);

  startRun(world, Controls::Buttons);
  step();
  EXPECT_TRUE(ui().gameController->activeSelf());
  EXPECT_TRUE(ui().isStarted);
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
  const char* tags[] = {"DroidContainer", "PlanetMids", "DroidContainer"};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(spawner.Enemies[i]->tag(), tags[i]);
  EXPECT_EQ(spawner.spwanPosition.y, -300);
  EXPECT_GT(spawner.spwanPosition.z, 500);
}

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
    ui().Missile = 2;
    player().health = 100;  // the test is about the track, not about surviving it
    step(60);
    for (vx::Object* object : world.objects()) seen.insert(object->name());
    most = std::max(most, world.objectCount());
  }
  for (const char* name : {"Star(Clone)", "DroneSquadron(Clone)", "AsteroidBelt(Clone)",
                           "RocketBarrage(Clone)", "Drone", "Asteroid", "EnemyRocket"}) {
    EXPECT_EQ(seen.count(name), 1u) << name;
  }
  EXPECT_LT(most - atStart, 400u) << "what passes the ship is cleared away";
  for (vx::Object* object : world.objects()) {
    if (object->activeInHierarchy()) {
      EXPECT_GT(object->transform().position().z, -250) << object->name();
    }
  }
}

TEST_F(TrackContentTest, AnEnemysScaleIsItsHealthSoHitsShrinkIt) {
  const vx::Object& jelly = *controller().Objects[0];
  const auto health = static_cast<float>(jelly.get<EnemyHealth>()->Health);
  EXPECT_EQ(jelly.transform().localScale(), vx::Vec3(health, health, health));
  EXPECT_NE(jelly.findChild("CloseCall"), nullptr);
  EXPECT_EQ(jelly.findChild("CloseCall")->tag(), "CloseCall");
}

}  // namespace
}  // namespace game
