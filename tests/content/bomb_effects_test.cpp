// A bomb as the player sees it, in the real game scene: the glare over the screen, and a burst
// wherever a thing it caught goes; read through the scene and through the console.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "content/bomb_bursts.h"
#include "content/bomb_flash.h"
#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"
#include "support/scene_objects.h"

namespace game {
namespace {

using testing::GameFixture;

// The arguments run time since the start, length and peak. A time before the start reads 0, the
// start itself reads the full 0.75, and the very end reads exactly 0. A length of 0 must also give
// 0, even at a positive time.
TEST(BombFlashStrength, StartsAtItsPeakAndEasesToNothing) {
  EXPECT_EQ(flashStrength(-1, 0.35f, 0.75f), 0.0f);
  EXPECT_EQ(flashStrength(0, 0.35f, 0.75f), 0.75f);
  EXPECT_LT(flashStrength(0.2f, 0.35f, 0.75f), flashStrength(0.1f, 0.35f, 0.75f));
  EXPECT_EQ(flashStrength(0.35f, 0.35f, 0.75f), 0.0f);
  EXPECT_EQ(flashStrength(0.1f, 0, 0.75f), 0.0f);
}

class BombEffectsTest : public GameFixture {
 protected:
  void SetUp() override {
    // The count is stored before startRun, so it is already in the settings when the run begins.
    write(world.settings(), keys::NoOfBombs, 3);
    startRun(world, Controls::Buttons);
    step(5);
  }
  // The glare is reached through its holder, so it can still be found after it has switched itself
  // off. The fade test depends on this when it reads the glare's own active flag at the end.
  vx::Object* glare() {
    vx::Object* holder = vx::testing::shownNamed(world, "BombFlash");
    return holder ? holder->findChild("Glare") : nullptr;
  }
  // A missing glare, a switched-off one and a fully transparent one all read as 0, so callers can
  // compare a single number.
  float glareShown() {
    vx::Object* light = glare();
    return light && light->activeInHierarchy() ? light->get<vx::Image>()->color.a : 0.0f;
  }
  // An object asked to go can still be listed by the world, so those are skipped and a spent burst
  // is not counted.
  std::vector<vx::Vec3> bursts() {
    std::vector<vx::Vec3> at;
    for (vx::Object* object : world.objects()) {
      if (object->name() == "BombBurst(Clone)" && !object->destroyRequested())
        at.push_back(object->transform().position());
    }
    return at;
  }
  // The template is dereferenced at once, so the name must be one the world has a template for.
  vx::Object& place(const char* name, vx::Vec3 at) {
    return world.instantiate(*world.findTemplate(name), at, vx::identityRotation());
  }
};

TEST_F(BombEffectsTest, TheScreenFlashesOnlyWhenABombGoesOffAndTheGlareFadesAway) {
  for (int i = 0; i < 30; ++i) {
    step();
    EXPECT_EQ(glareShown(), 0.0f);
  }
  // A bomb bought or picked up is no bomb going off.
  player().NoOfBombs += 1;
  step();
  EXPECT_EQ(glareShown(), 0.0f);

  player().DestroyAllEnemies();
  // The glare is first read a frame after the bomb, which is why the check is a floor of 0.7 and
  // not an exact peak.
  step();
  const float first = glareShown();
  EXPECT_GE(first, 0.7f);
  step(6);
  EXPECT_GT(glareShown(), 0.0f);
  EXPECT_LT(glareShown(), first);
  // That makes 27 frames since the bomb, 0.45 s at 60 frames a second.
  step(20);
  EXPECT_EQ(glareShown(), 0.0f);
  EXPECT_FALSE(glare()->activeSelf()) << "nothing is drawn once it has faded";
  EXPECT_FALSE(glare()->get<vx::Image>()->blocksPointer) << "presses go through the glare";
}

TEST_F(BombEffectsTest, EverythingTheBombCatchesBurstsOnceWhereItGoes) {
  struct Placed {
    const char* name;
    vx::Vec3 at;
    bool burstsHere;
  };
  const Placed things[] = {
      {"EnemyJelly02", {-120, -300, 500}, true},
      {"DroidHunter", {-40, -300, 650}, true},
      {"JetRocket", {40, -300, 420}, true},
      {"MightyBlackHole", {120, -300, 800}, true},
      // A planet bursts by its own doing; a second burst would double it.
      {"EnemyPlanet", {0, -300, 900}, false},
      // Past the ship already, out of the picture.
      {"EnemyJelly02", {130, -300, 10}, false},
  };
  // These references read as empty once their object is gone, which is how the test later tells
  // that the bomb took it.
  std::vector<vx::Ref<vx::Object>> placed;
  for (const Placed& thing : things) placed.emplace_back(place(thing.name, thing.at));
  step();
  std::vector<vx::Vec3> last(placed.size());
  player().DestroyAllEnemies();
  // Each burst lasts 1.2 s; the bomb is done in a few frames.
  for (int frame = 0; frame < 45; ++frame) {
    // Positions are noted before each step because the things may move. Whatever disappears during
    // the step leaves behind the place it had just before it.
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (vx::Object* thing = placed[i].get(); thing && !thing->destroyRequested())
        last[i] = thing->transform().position();
    }
    step();
  }
  // 45 frames are 0.75 s, short of a burst's 1.2 s, so the bursts are still there to be counted.
  const std::vector<vx::Vec3> seen = bursts();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(things[i].name);
    EXPECT_FALSE(placed[i]) << "the bomb took it";
    int near = 0;
    for (const vx::Vec3& burst : seen) {
      // The things start more than 150 units apart, so 20 units allows for movement in the last
      // frame without taking in a neighbour's burst.
      if (glm::distance(burst, last[i]) < 20) ++near;
    }
    EXPECT_EQ(near, things[i].burstsHere ? 1 : 0) << "last seen at z " << last[i].z;
  }
}

TEST(BombEffectsConsole, AScriptSeesTheGlareAndABurstWhereTheEnemyWas) {
  const std::string printed =
      testing::runHeadless(testing::intoARun("pref set NoOfBombs int 1\n",
                                             "get BombFlash/Glare.active\n"
                                             "spawn EnemyJelly02 -100 -300 700\n"
                                             "call #Player.Player.DestroyAllEnemies\n"
                                             "step 1\n"
                                             "get BombFlash/Glare.active\n"
                                             "step 3\n"
                                             "find BombBurst(Clone)\n"
                                             "wait 0.5\n"
                                             "get BombFlash/Glare.active\n"));
  const std::string text = printed;
  // Finding the text at position 0 means the output must begin with these lines: dark before the
  // bomb, lit one frame after it.
  EXPECT_EQ(text.find("BombFlash/Glare.active = false\nEnemyJelly02(Clone)\n"
                      "BombFlash/Glare.active = true\n"),
            0u)
      << text;
  // The match stops before z, since the enemy may have travelled along the track before it burst.
  EXPECT_NE(text.find("BombBurst(Clone) tag=Untagged position=(-100, -300,"), std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with("BombFlash/Glare.active = false\n")) << text;
}

}  // namespace
}  // namespace game
