/*
 * Builds and takes apart rotations, steps points and converts colours. eulerDegrees composes three
 * axis rotations, and toEulerDegrees recovers the angles from the matrix entries that this order
 * produces, so the two must change together. No state is kept between calls.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace vx {

Quat angleAxisDegrees(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat eulerDegrees(Vec3 degrees) {
  return angleAxisDegrees(degrees.y, kUp) * angleAxisDegrees(degrees.x, kRight) *
         angleAxisDegrees(degrees.z, kForward);
}

Vec3 toEulerDegrees(Quat q) {
  // Inverse of eulerDegrees: R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(q);
  // glm indexes columns first, so m[2][1] is -sin(x). The clamp keeps rounding from pushing asin
  // outside its domain.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0;
  float z = 0;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // At x = 90 or -90 degrees y and z turn about the same axis, so z stays 0 and y takes the
    // whole turn: (90, 50, 20) comes back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
  const float length = glm::length(direction);
  if (length < 1e-6f) return identityRotation();
  const Vec3 f = direction / length;
  Vec3 r = glm::cross(up, f);
  // `up` parallel to the direction gives no right vector, so another axis stands in; kRight serves
  // when the direction is itself nearly vertical.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const Vec3 delta = to - from;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance == 0.0f) return to;
  return from + delta / distance * maxDistance;
}

Color Color::fromBytes(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

Color Color::fromHsv(float h, float s, float v, float a) {
  h = h - std::floor(h);
  const float scaled = h * 6.0f;
  // Rounding can bring h to exactly 1; the remainder turns sector 6 into 0. For h = 0.5 with s and
  // v at 1, sector 3 and f = 0 give (0, 1, 1).
  const int sector = static_cast<int>(scaled) % 6;
  const float f = scaled - std::floor(scaled);
  const float p = v * (1 - s);
  const float q = v * (1 - s * f);
  const float t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p, a};
    case 1:
      return {q, v, p, a};
    case 2:
      return {p, v, t, a};
    case 3:
      return {p, q, v, a};
    case 4:
      return {t, p, v, a};
    default:
      return {v, p, q, a};
  }
}

}  // namespace vx
