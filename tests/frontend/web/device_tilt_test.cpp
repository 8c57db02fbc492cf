#include "frontend/web/device_tilt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vx::web {
namespace {

constexpr float kG = kStandardGravity;

float sinDegrees(float degrees) { return std::sin(degrees * std::numbers::pi_v<float> / 180.0f); }

// The standard reading (the force holding the phone up) with the screen's right-hand edge
// lowered by `degrees`, for a screen turned by `screenAngle` against the device.
MotionReading rightEdgeDown(float degrees, int screenAngle) {
  const float lean = kG * sinDegrees(degrees);
  const float flat = kG * std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
  // The screen's right, in the device's own axes, for each turn of the screen.
  switch (((screenAngle % 360) + 360) % 360) {
    case 90:
      return {0, lean, flat};
    case 180:
      return {lean, 0, flat};
    case 270:
      return {0, -lean, flat};
    default:
      return {-lean, 0, flat};
  }
}

struct TiltCase {
  int screenAngle;
  float degrees;
  float expected;
};

class TiltToTheRight : public testing::TestWithParam<TiltCase> {};

TEST_P(TiltToTheRight, SteersRightInEveryWayTheScreenCanFace) {
  const TiltCase c = GetParam();
  const vx::Vec3 a =
      tiltAcceleration(rightEdgeDown(c.degrees, c.screenAngle), c.screenAngle, false);
  EXPECT_NEAR(a.x, c.expected, 1e-5f) << "screen at " << c.screenAngle << " degrees";
  // The other way down steers the other way just as far.
  const vx::Vec3 back =
      tiltAcceleration(rightEdgeDown(-c.degrees, c.screenAngle), c.screenAngle, false);
  EXPECT_NEAR(back.x, -c.expected, 1e-5f) << "screen at " << c.screenAngle << " degrees";
}

INSTANTIATE_TEST_SUITE_P(
    ScreenAngles, TiltToTheRight,
    testing::Values(
        // Full speed at the comfortable tilt and beyond, in proportion below it.
        TiltCase{0, kFullSteerDegrees, 1.0f}, TiltCase{0, 60, 1.0f},
        TiltCase{0, 10, sinDegrees(10) / sinDegrees(kFullSteerDegrees)},
        TiltCase{90, kFullSteerDegrees, 1.0f},
        TiltCase{90, 10, sinDegrees(10) / sinDegrees(kFullSteerDegrees)},
        TiltCase{180, 10, sinDegrees(10) / sinDegrees(kFullSteerDegrees)},
        TiltCase{270, 10, sinDegrees(10) / sinDegrees(kFullSteerDegrees)},
        TiltCase{-90, 10, sinDegrees(10) / sinDegrees(kFullSteerDegrees)}, TiltCase{0, 0, 0.0f}));

TEST(Tilt, BrowsersThatReportGravityItselfSteerTheSameWay) {
  MotionReading gravity = rightEdgeDown(10, 90);
  gravity = {-gravity.x, -gravity.y, -gravity.z};
  EXPECT_NEAR(tiltAcceleration(gravity, 90, true).x,
              tiltAcceleration(rightEdgeDown(10, 90), 90, false).x, 1e-6f);
}

TEST(Tilt, APhoneLyingFaceUpFeelsGravityDownItsBack) {
  const vx::Vec3 a = tiltAcceleration({0, 0, kG}, 0, false);
  EXPECT_FLOAT_EQ(a.x, 0.0f);
  EXPECT_FLOAT_EQ(a.y, 0.0f);
  EXPECT_FLOAT_EQ(a.z, -1.0f);
}

TEST(Orientation, TallScreensArePortraitAndWideOnesLandscapeWhicheverWayUp) {
  EXPECT_EQ(orientationFor(390, 844, 0), vx::Orientation::Portrait);
  EXPECT_EQ(orientationFor(390, 844, 180), vx::Orientation::PortraitUpsideDown);
  EXPECT_EQ(orientationFor(844, 390, 90), vx::Orientation::LandscapeLeft);
  EXPECT_EQ(orientationFor(844, 390, 270), vx::Orientation::LandscapeRight);
  EXPECT_EQ(orientationFor(844, 390, -90), vx::Orientation::LandscapeRight);
  // A desktop window says nothing of its angle; its shape decides.
  EXPECT_EQ(orientationFor(1280, 720, 0), vx::Orientation::LandscapeLeft);
  EXPECT_EQ(orientationFor(720, 1280, 90), vx::Orientation::Portrait);
}

}  // namespace
}  // namespace vx::web
