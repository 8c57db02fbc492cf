// The engine's maths vocabulary: vectors, rotations and colours, with the game's axis convention
// (+x right, +y up, +z forward along the track) and rotations given as Euler angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline Quat identityRotation() { return Quat(1, 0, 0, 0); }

// Euler angles in degrees, applied about z, then x, then y (the usual game-engine order).
Quat eulerDegrees(Vec3 degrees);
Vec3 toEulerDegrees(Quat rotation);
Quat angleAxisDegrees(float degrees, Vec3 axis);
// The rotation whose forward axis points along `direction`, keeping `up` as near up as it can.
Quat lookRotation(Vec3 direction, Vec3 up = kUp);
// Moves `from` toward `to` by at most `maxDistance`, never overshooting.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

// An RGBA colour with components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color fromBytes(int r, int g, int b, int a = 255);
  // Hue, saturation and value in [0, 1].
  static Color fromHsv(float h, float s, float v, float a = 1);
};

}  // namespace vx
