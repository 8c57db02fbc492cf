/*
 * Checks how enemies lose health, shrink, die and score when shots strike them. Most tests build
 * an enemy with enemyAt, then call the collision handler directly through hit, or through strike,
 * which also runs the frame. That split matters because removals wait for the end of the frame:
 * hit leaves the enemy readable after a kill, while strike shows who is gone. Points build up in
 * the shared ui object, so a test that scores several kills must reset them.
 */
#include "world/enemy_health.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/track_world.h"
#include "platform/collider.h"

namespace game {
namespace {

class EnemyHealthTest : public testing::TrackWorld {
 protected:
  vx::Object& enemyAt(float z, std::int32_t health, const std::string& name = "Enemy") {
    vx::Object& enemy = world.create(name);
    enemy.setTag("Enemy");
    enemy.transform().setPosition({0, -300, z});
    enemy.add<EnemyHealth>().Health = health;
    return enemy;
  }
  // A shot of that tag striking the enemy; removals take effect at the end of the frame.
  vx::Ref<vx::Object> hit(vx::Object& enemy, const std::string& tag) {
    // The enemy from enemyAt has no collider, so this direct call is the only contact it gets. The
    // returned reference turns empty once the shot is removed.
    vx::Object& shot = world.create("Shot");
    shot.setTag(tag);
    enemy.get<EnemyHealth>()->onCollisionEnter(shot.add<vx::SphereCollider>());
    return shot;
  }
  // The same, then the frame; it reports whether the shot was removed.
  bool strike(vx::Object& enemy, const std::string& tag) {
    vx::Ref<vx::Object> shot = hit(enemy, tag);
    step();
    return !shot;
  }
};

struct HitCase {
  const char* name;
  std::int32_t health;
  std::vector<std::string> shots;
  // Compared only when the enemy survives. In the killed rows it just records the health at death:
  // a missile kills an enemy at 14 without lowering it.
  std::int32_t healthAfter;
  bool killed;
  std::int32_t points;  // at 400 units ahead of the ship, a kill is worth 600
};

TEST_F(EnemyHealthTest, MissilesAndLaserShotsWearEnemiesDownAndScore) {
  // A missile takes 3 and scores 300, but below 15 it kills outright for the distance points
  // alone: 18 goes to 15, then 12, then dies, giving 300 + 300 + 600. A Rocket shot takes 1 and
  // scores 100; an Enemy dies at 0, while a Sphere already dies when left at 14.
  const HitCase cases[] = {
      {"Enemy", 3, {"Missile"}, 3, true, 600},
      {"Enemy", 14, {"Missile"}, 14, true, 600},
      {"Enemy", 20, {"Missile"}, 17, false, 300},
      {"Enemy", 18, {"Missile", "Missile"}, 12, false, 600},
      {"Enemy", 18, {"Missile", "Missile", "Missile"}, 12, true, 1200},
      {"Sphere", 15, {"Rocket"}, 14, true, 100 + 600},
      {"Sphere", 17, {"Rocket"}, 16, false, 100},
      {"Enemy", 15, {"Rocket"}, 14, false, 100},
      {"Enemy", 3, {"Rocket", "Rocket"}, 1, false, 200},
      {"Enemy", 3, {"Rocket", "Rocket", "Rocket"}, 0, true, 300 + 600},
      {"Enemy", 3, {"Droids"}, 3, false, 0},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.health) + " x" +
                 std::to_string(c.shots.size()) + " " + c.shots[0]);
    ui.DistanceOfShoot = 0;
    vx::Object& enemy = enemyAt(435, c.health, c.name);
    vx::Ref<vx::Object> ref = enemy;
    for (const std::string& tag : c.shots) {
      // The plain reference dangles once the enemy is removed, so the test must stop here if an
      // earlier shot killed it.
      ASSERT_TRUE(ref);
      EXPECT_TRUE(strike(enemy, tag)) << "the shot is always removed";
    }
    EXPECT_EQ(!ref, c.killed);
    EXPECT_EQ(ui.DistanceOfShoot, c.points);
    if (ref) {
      EXPECT_EQ(enemy.get<EnemyHealth>()->Health, c.healthAfter);
      // The scale follows health on all three axes, so an enemy left with 17 is 17 units in scale.
      const auto size = static_cast<float>(c.healthAfter);
      EXPECT_EQ(enemy.transform().localScale(), vx::Vec3(size, size, size));
      world.destroy(enemy);
      step();
    }
  }
}

TEST_F(EnemyHealthTest, AKillScoresMoreTheNearerToTheShipItIsMade) {
  struct Kill {
    float z;
    std::int32_t distance;
    std::int32_t points;
  };
  // The distance is z minus 35 with the fraction dropped, and a kill pays 1000 minus that. So
  // 300.75 gives 265.75, cut to 265, and pays 735; beyond 1000 the points turn negative.
  for (const Kill k : {Kill{285, 250, 750}, Kill{1235, 1200, -200}, Kill{35.9f, 0, 1000},
                       Kill{300.75f, 265, 735}}) {
    SCOPED_TRACE(k.z);
    ui.DistanceOfShoot = 0;
    vx::Object& enemy = enemyAt(k.z, 3);
    vx::Ref<vx::Object> ref = enemy;
    // No frame runs yet, so the dead enemy's fields can still be read.
    hit(enemy, "Missile");
    EXPECT_EQ(enemy.get<EnemyHealth>()->myDistance, k.distance);
    EXPECT_EQ(enemy.get<EnemyHealth>()->PlayerPosition.get(), &shipObject);
    EXPECT_EQ(ui.DistanceOfShoot, k.points);
    step();
    EXPECT_FALSE(ref);
  }
}

TEST_F(EnemyHealthTest, AKillWithNoShipAroundScoresWithTheLastDistance) {
  vx::Object& enemy = enemyAt(535, 20);
  EnemyHealth& health = *enemy.get<EnemyHealth>();
  health.myDistance = 40;
  world.destroy(shipObject);
  step();
  vx::Object& stand = world.create("Stand-in");
  stand.setTag("Player");
  stand.add<Player>().dead = false;
  ui.myPlayer = stand;
  stand.setTag("Untagged");  // the enemy finds no ship, the interface still counts
  health.Health = 1;
  // The hit brings health from 1 to 0. With the old distance of 40 the kill pays 960; measured
  // from z 535 it would have been 500.
  hit(enemy, "Rocket");
  EXPECT_FALSE(health.PlayerPosition);
  EXPECT_EQ(health.myDistance, 40);
  EXPECT_EQ(ui.DisplayKill, 960);
}

TEST_F(EnemyHealthTest, WithoutAnInterfaceTheHitStillDamagesButScoresNothing) {
  world.destroy(managerObject);
  step();
  vx::Object& enemy = enemyAt(435, 20);
  EXPECT_TRUE(strike(enemy, "Missile"));
  EXPECT_EQ(enemy.get<EnemyHealth>()->Health, 17);
  EXPECT_EQ(enemy.transform().localScale(), vx::Vec3(17, 17, 17));
}

TEST_F(EnemyHealthTest, ARealMissileContactKillsAWeakEnemy) {
  vx::Object& enemy = enemyAt(300, 3);
  enemy.add<vx::SphereCollider>().radius = 12;
  vx::Ref<vx::Object> ref = enemy;
  vx::Object& missile = world.create("Missile(Clone)");
  missile.setTag("Missile");
  missile.transform().setPosition({0, -300, 290});
  missile.add<vx::SphereCollider>().radius = 2;
  vx::Ref<vx::Object> shot = missile;
  // The centres are 10 apart and the radii add up to 14, so the spheres overlap and the physics
  // step itself must report the hit.
  step(2);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(shot);
  EXPECT_EQ(ui.DistanceOfShoot, 1000 - 265);
}

}  // namespace
}  // namespace game
