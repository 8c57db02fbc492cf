#include "presentation/sides_mover.h"

#include <gtest/gtest.h>

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A ship whose controller is off (only its `dead` matters) and a side surface.
class SidesMoverTest : public ::testing::Test {
 protected:
  SidesMoverTest() {
    vx::Object& ship = world.create("Player");
    ship.setTag("Player");
    player = &ship.add<Player>();
    player->setEnabled(false);
    player->dead = false;  // a run under way
    vx::Object& side = world.create("Side");
    surface = &side.add<vx::MeshRenderer>();
    mover = &side.add<sidesMover>();
  }
  void step(int frames) {
    for (int n = 0; n < frames; ++n) world.frame(kFrame);
  }

  vx::World world;
  Player* player = nullptr;
  vx::MeshRenderer* surface = nullptr;
  sidesMover* mover = nullptr;
};

TEST_F(SidesMoverTest, TheTextureScrollsAHundredthOfItsWidthASecondAndSnapsBackAtDeath) {
  mover->speed = 3;  // the set-up puts back its own
  step(120);
  EXPECT_FLOAT_EQ(mover->speed, 0.01f);
  const auto seconds = static_cast<float>(world.time().time);
  EXPECT_NEAR(surface->material.mainTextureOffset.x, 0.01f * seconds, 1e-6f);
  EXPECT_GT(surface->material.mainTextureOffset.x, 0.0f);
  EXPECT_FLOAT_EQ(surface->material.mainTextureOffset.y, 0);
  player->dead = true;
  step(1);
  EXPECT_EQ(surface->material.mainTextureOffset, vx::Vec2(0, 0));
}

}  // namespace
}  // namespace game
