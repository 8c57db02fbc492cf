// The window's shape as the device's orientation, and the banner that follows it.
#include "frontend/desktop/screen_orientation.h"

#include <gtest/gtest.h>

#include "platform/ad_network.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/zet_ads_manager.h"

namespace vx::desktop {
namespace {

TEST(ScreenOrientation, AWindowTallerThanWideIsUprightAndAnyOtherIsOnItsSide) {
  struct Case {
    glm::ivec2 size;
    vx::Orientation expected;
  };
  for (const Case& c :
       {Case{{720, 1280}, vx::Orientation::Portrait}, Case{{390, 844}, vx::Orientation::Portrait},
        Case{{1280, 720}, vx::Orientation::LandscapeLeft},
        Case{{800, 800}, vx::Orientation::LandscapeLeft},
        Case{{800, 801}, vx::Orientation::Portrait}}) {
    EXPECT_EQ(orientationOf(c.size), c.expected) << c.size.x << "x" << c.size.y;
  }
}

// A banner shown after loading sits at its loading offset; turning the window over moves it to
// the place it was loaded for, as turning a phone does.
TEST(ScreenOrientation, TurningTheWindowMovesTheBannerAsTurningAPhoneDoes) {
  vx::World world;
  applyScreenSize(world, {1280, 720});
  auto& manager = world.create("Adverts").add<game::ZetAdsManager>();
  world.frame(1.0f / 60);
  manager.object().get<vx::ads::AdNetwork>()->loadSeconds = 0;
  manager.LoadBannerFacebook();
  for (int i = 0; i < 5; ++i) world.frame(1.0f / 60);
  ASSERT_TRUE(manager.adView && manager.adView->placement());
  EXPECT_EQ(manager.adView->placement()->position, vx::ads::BannerPosition::Custom);

  applyScreenSize(world, {720, 1280});
  EXPECT_EQ(world.input().orientation, vx::Orientation::Portrait);
  EXPECT_EQ(world.input().screenWidth, 720);
  EXPECT_EQ(manager.adView->placement()->position, vx::ads::BannerPosition::Bottom);
  EXPECT_EQ(manager.currentScreenOrientation, vx::Orientation::Portrait);
}

}  // namespace
}  // namespace vx::desktop
