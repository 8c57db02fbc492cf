// The phone's motion sensor as the engine's accelerometer, and the screen's orientation as the
// engine names it. Pure arithmetic, so it is the same in every browser and testable anywhere.
#pragma once

#include "platform/input.h"

namespace vx::web {

inline constexpr float kStandardGravity = 9.80665f;
// The sideways tilt, from flat, at which the ship steers at full speed. A player holding a phone
// turns it by a quarter of a right angle or so; a full right angle would be unplayable.
inline constexpr float kFullSteerDegrees = 25.0f;

// A reading of the browser's `accelerationIncludingGravity`, in m/s² along the device's own axes
// (x to the right edge, y to the top, z out of the screen, in the device's natural portrait).
struct MotionReading {
  float x = 0;
  float y = 0;
  float z = 0;
};

// The engine's acceleration, in units of g with the ship's convention (a tilt to the right gives
// a positive x), scaled so that kFullSteerDegrees of tilt gives 1 and clamped to [-1, 1] along
// the screen's x; y and z unscaled. `screenAngle` is the browser's screen orientation angle in
// degrees (0 upright, 90 turned a quarter counter-clockwise, 180, 270). `reportsGravity`: the
// browser gives the pull of gravity rather than the force holding the phone up (iOS does).
vx::Vec3 tiltAcceleration(const MotionReading& reading, int screenAngle, bool reportsGravity);

// Portrait when the screen is taller than wide, whatever the device says; which way up comes
// from the screen angle (180 upside down; 270 landscape turned clockwise, the right-hand side).
vx::Orientation orientationFor(int width, int height, int screenAngle);

}  // namespace vx::web
