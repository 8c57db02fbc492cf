/*
 * Runs the map's image handler inside a small world and reads back the animator triggers it
 * leaves. Each test stores the cleared count under Passed_Levels, advances the world by fixed
 * steps, and then compares the triggers with that count, which doubles as the index of the image
 * due to glow.
 */
#include "interface/lvl_image_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/progress_keys.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

// Twelve map images and the handler; one frame of 1/50 s is exactly one fixed step.
class LvlImageHandlerTest : public ::testing::Test {
 protected:
  LvlImageHandlerTest() {
    auto& handler = world.create("GalaxyMap").add<lvlImageHandler>();
    for (int i = 0; i < 12; ++i) {
      images.push_back(&world.create("Image" + std::to_string(i)).add<vx::Animator>());
      handler.AnimImages.emplace_back(*images.back());
    }
    map = &handler;
  }
  // Looks at the last trigger alone, so an image set to idle and then to glow within one step
  // counts as lit.
  std::vector<std::size_t> glowing() const {
    std::vector<std::size_t> lit;
    for (std::size_t i = 0; i < images.size(); ++i) {
      if (images[i]->lastTrigger() == "glow") lit.push_back(i);
    }
    return lit;
  }

  vx::World world;
  lvlImageHandler* map = nullptr;
  std::vector<vx::Animator*> images;
};

TEST_F(LvlImageHandlerTest, TheNextGalaxyToClearGlowsAndEveryOtherImageIdles) {
  for (const std::int32_t passed : {0, 5, 11}) {
    write(world.settings(), keys::Passed_Levels, passed);
    world.frame(0.02f);
    EXPECT_EQ(map->passedlevel, passed);
    EXPECT_EQ(glowing(), std::vector<std::size_t>{static_cast<std::size_t>(passed)});
    for (std::size_t i = 0; i < images.size(); ++i) {
      if (i == static_cast<std::size_t>(passed)) continue;
      EXPECT_EQ(images[i]->lastTrigger(), "idle") << i;
    }
  }
}

TEST_F(LvlImageHandlerTest, EveryFixedStepSetsTheTriggersAgainIdleFirst) {
  write(world.settings(), keys::Passed_Levels, 2);
  world.frame(0.02f);
  world.frame(0.02f);
  EXPECT_EQ(images[2]->firedTriggers(), (std::vector<std::string>{"idle", "glow", "idle", "glow"}));
  EXPECT_EQ(images[3]->firedTriggers(), (std::vector<std::string>{"idle", "idle"}));
}

TEST_F(LvlImageHandlerTest, AClearedCountBeyondTheMapLightsNothingAndSkipsLostImages) {
  // Image indexes run from 0 to 11, so a count of 12 matches none of them.
  write(world.settings(), keys::Passed_Levels, 12);
  world.destroy(images[4]->object());
  world.frame(0.02f);
  // Image 4 no longer exists, so its pointer must leave the list before glowing() and the loop
  // read through it.
  images.erase(images.begin() + 4);
  EXPECT_TRUE(glowing().empty());
  for (const vx::Animator* image : images) EXPECT_EQ(image->lastTrigger(), "idle");
}

}  // namespace
}  // namespace game
