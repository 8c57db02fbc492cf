// The 3D scene drawn at less than the window's resolution, by the real renderers: stretched over
// the whole window, while the interface over it stays sharp at the window's own resolution at
// every scale the frames' clock can choose. Needs a display (run under xvfb-run).
#include "frontend/screen/scaled_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/run_start.h"
#include "frontend/screen/drawn_screens.h"
#include "frontend/screen/dynamic_resolution.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

int largestDifference(glm::u8vec4 a, glm::u8vec4 b) {
  int most = 0;
  for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
  return most;
}

// The pixels of `rect` (shrunk by two pixels, clear of the rounded, blended edges) that differ
// by more than `tolerance` in a channel.
int differingIn(const Image& a, const Image& b, const vx::Rect& rect, int tolerance) {
  int differing = 0;
  for (int y = static_cast<int>(rect.y) + 2; y < static_cast<int>(rect.y + rect.height) - 2; ++y) {
    for (int x = static_cast<int>(rect.x) + 2; x < static_cast<int>(rect.x + rect.width) - 2; ++x) {
      if (largestDifference(a.pixel(x, y), b.pixel(x, y)) > tolerance) ++differing;
    }
  }
  return differing;
}

std::string scaleName(float scale) { return std::to_string(static_cast<int>(scale * 100 + 0.5f)); }

class ScaledSceneTest : public DrawnScreens {
 protected:
  void SetUp() override {
    open("scaled scene test", [](World&) {});
    if (IsSkipped() || HasFatalFailure()) return;
    world_.frame(1.0f / 60);
  }
};

TEST_P(ScaledSceneTest, TheInterfaceStaysAtFullResolutionOverTheSceneAtEveryScale) {
  vx::testing::named(world_, "SettingsButton").get<vx::Button>()->click();
  world_.frame(1.0f / 60);
  const Image full = render("settings-scene-100");
  const char* buttons[] = {"MusicSwitch", "EffectsSwitch", "ShakeSwitch", "ResolutionSwitch",
                           "BackButton"};
  for (float scale : kRenderScaleSteps) {
    const Image scaled = render("settings-scene-" + scaleName(scale), nullptr, scale);
    // The buttons let a sixteenth of the sky through, so a star behind one may shift a little
    // with the scene's scale; an interface drawn at the scene's resolution would blur the
    // letters' edges by far more.
    for (const char* name : buttons) {
      EXPECT_EQ(differingIn(full, scaled, rectOf(name), 20), 0) << name << " at " << scale;
    }
  }
}

TEST_P(ScaledSceneTest, TheSceneAtHalfResolutionCoversTheWholeWindow) {
  game::startRun(world_, game::Controls::Buttons);
  for (int i = 0; i < 240; ++i) world_.frame(1.0f / 60);
  const Image full = render("run-scene-100");
  const Image half = render("run-scene-50", nullptr, 0.5f);
  // Block by block the two pictures hold the same: a stretch short of any edge, or a scene drawn
  // into only part of the target, would leave whole blocks of another colour.
  constexpr int kBlocks = 8;
  int blocksApart = 0, pixelsApart = 0;
  for (int by = 0; by < kBlocks; ++by) {
    for (int bx = 0; bx < kBlocks; ++bx) {
      glm::ivec3 sumFull(0), sumHalf(0);
      const int x0 = bx * size_.x / kBlocks, x1 = (bx + 1) * size_.x / kBlocks;
      const int y0 = by * size_.y / kBlocks, y1 = (by + 1) * size_.y / kBlocks;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const glm::u8vec4 a = full.pixel(x, y), b = half.pixel(x, y);
          sumFull += glm::ivec3(a);
          sumHalf += glm::ivec3(b);
          if (largestDifference(a, b) > 0) ++pixelsApart;
        }
      }
      const int count = (x1 - x0) * (y1 - y0);
      const glm::ivec3 apart = glm::abs(sumFull - sumHalf) / count;
      if (std::max({apart.x, apart.y, apart.z}) > 12) ++blocksApart;
    }
  }
  EXPECT_EQ(blocksApart, 0);
  EXPECT_GT(pixelsApart, size_.x * size_.y / 100) << "the scene was not drawn at half resolution";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledSceneTest,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(390, 844)));

}  // namespace
}  // namespace vx::screen
