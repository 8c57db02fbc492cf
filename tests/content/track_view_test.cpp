// What the picture of a run shows on the screens players hold: the ship low and large enough to
// read, the track ahead climbing the screen with its lanes apart, the outer lanes in reach, and no
// fish-eye. Measured where the renderer puts things: through the scene's own picture camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/run_start.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "support/game_fixture.h"

namespace game {
namespace {

struct Screen {
  int width;
  int height;
  bool upright() const { return height > width; }
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height;
}

class TrackView : public testing::GameFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    world.resizeScreen(GetParam().width, GetParam().height);
    startRun(world, Controls::Buttons);
    step(30);  // the rig settles behind the ship
  }
  const vx::Camera& camera() { return *vx::pictureCamera(world); }
  vx::ScreenCircle seen(vx::Vec3 at) {
    const std::optional<vx::ScreenCircle> circle =
        vx::projectToScreen(camera(), at, 0, GetParam().width, GetParam().height);
    EXPECT_TRUE(circle.has_value()) << "behind the camera";
    return circle.value_or(vx::ScreenCircle{});
  }
  bool onScreen(const vx::ScreenCircle& c) const {
    return c.x >= 0 && c.x <= static_cast<float>(GetParam().width) && c.y >= 0 &&
           c.y <= static_cast<float>(GetParam().height);
  }
  float width() const { return static_cast<float>(GetParam().width); }
  float height() const { return static_cast<float>(GetParam().height); }
};

// The ship's model spans 48 units from wingtip to wingtip, 48 from nose to tail, 14 in height.
constexpr float kWingtip = 24;

TEST_P(TrackView, TheShipSitsInTheLowestThirdWhollyOnScreen) {
  const vx::Vec3 ship = this->ship().transform().position();
  EXPECT_GE(seen(ship).y, 0.67f * height());
  for (const vx::Vec3 corner : {vx::Vec3{-kWingtip, -3, -23}, vx::Vec3{kWingtip, -3, -23},
                                vx::Vec3{-kWingtip, 11, 25}, vx::Vec3{kWingtip, 11, 25}}) {
    EXPECT_TRUE(onScreen(seen(ship + corner))) << corner.x << ", " << corner.z;
  }
}

TEST_P(TrackView, TheShipIsLargeEnoughToReadOnEveryShape) {
  const vx::Vec3 ship = this->ship().transform().position();
  const float across =
      seen(ship + vx::Vec3{kWingtip, 0, 0}).x - seen(ship - vx::Vec3{kWingtip, 0, 0}).x;
  EXPECT_GE(across / width(), GetParam().upright() ? 0.18f : 0.09f);
}

TEST_P(TrackView, WhatComesIsSeenClimbingTheScreenInItsLane) {
  const vx::Vec3 ship = this->ship().transform().position();
  // About a second and a half away at the track's top speed.
  const vx::Vec3 ahead = ship + vx::Vec3{0, 0, 350};
  const vx::ScreenCircle far = seen(ahead);
  EXPECT_TRUE(onScreen(far));
  EXPECT_GE(seen(ship).y - far.y, 0.25f * height());
  // Two lanes 60 apart read by where they are, not by how big: 24 pixels on a phone 390 across,
  // and as much of a larger screen's shorter side.
  const float apart = seen(ahead + vx::Vec3{60, 0, 0}).x - far.x;
  EXPECT_GE(apart, 24.0f * std::min(width(), height()) / 390.0f);
}

TEST_P(TrackView, TheOuterLanesAreInReachAndTheAngleIsNoFishEye) {
  const vx::Vec3 ship = this->ship().transform().position();
  const float middle = camera().transform().position().x;
  for (const float side : {-110.0f, 110.0f}) {
    EXPECT_TRUE(onScreen(seen({middle + side, ship.y, ship.z}))) << side;
  }
  EXPECT_LE(camera().fieldOfView, 75.0f);
}

INSTANTIATE_TEST_SUITE_P(PlayersScreens, TrackView,
                         ::testing::Values(Screen{390, 844}, Screen{844, 390}, Screen{1280, 720},
                                           Screen{820, 1180}, Screen{540, 1170}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace game
