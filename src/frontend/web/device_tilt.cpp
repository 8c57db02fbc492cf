#include "frontend/web/device_tilt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx::web {
namespace {

int normalisedAngle(int degrees) { return ((degrees % 360) + 360) % 360; }

}  // namespace

vx::Vec3 tiltAcceleration(const MotionReading& reading, int screenAngle, bool reportsGravity) {
  // The reading's x and y along the screen's own right and up: the picture turns against the
  // device, so the screen's right is the device's right turned back by the screen angle.
  const int angle = normalisedAngle(screenAngle);
  float right = reading.x;
  float up = reading.y;
  if (angle == 90) {
    right = -reading.y;
    up = reading.x;
  } else if (angle == 180) {
    right = -reading.x;
    up = -reading.y;
  } else if (angle == 270) {
    right = reading.y;
    up = -reading.x;
  }
  // The engine reports the pull of gravity: tilting the right edge down gives a positive x. The
  // standard reading is the opposite force, the one that holds the phone up.
  const float toGravity = (reportsGravity ? 1.0f : -1.0f) / kStandardGravity;
  const float fullSteer = std::sin(kFullSteerDegrees * std::numbers::pi_v<float> / 180.0f);
  return {std::clamp(right * toGravity / fullSteer, -1.0f, 1.0f), up * toGravity,
          reading.z * toGravity};
}

vx::Orientation orientationFor(int width, int height, int screenAngle) {
  const int angle = normalisedAngle(screenAngle);
  if (height > width) {
    return angle == 180 ? vx::Orientation::PortraitUpsideDown : vx::Orientation::Portrait;
  }
  return angle == 270 ? vx::Orientation::LandscapeRight : vx::Orientation::LandscapeLeft;
}

}  // namespace vx::web
