// Overlap tests between spheres, capsules and oriented boxes: a capsule is a rounded segment, so
// all but box against box (separating axes) come down to a distance check.
#include "platform/shape_overlap.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

using Kind = Collider::WorldShape::Kind;

// Shapes this close are treated as touching, so rounding in the transforms cannot decide whether
// two shapes laid edge to edge meet.
constexpr float kTouchSlack = 1e-4f;

bool within(float distanceSquared, float reach) {
  const float limit = reach + kTouchSlack;
  return distanceSquared <= limit * limit;
}

float lengthSquared(Vec3 v) { return glm::dot(v, v); }

Vec3 closestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = lengthSquared(ab);
  if (len2 <= 0) return a;
  const float t = std::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// The squared distance between segments p1-q1 and p2-q2, from their closest points.
float segmentDistanceSquared(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  const Vec3 d1 = q1 - p1;
  const Vec3 d2 = q2 - p2;
  const Vec3 r = p1 - p2;
  const float a = lengthSquared(d1);
  const float e = lengthSquared(d2);
  const float f = glm::dot(d2, r);
  float s = 0;
  float t = 0;
  if (a <= 0 && e <= 0) return lengthSquared(r);
  if (a <= 0) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= 0) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments: any start on the first one works, the clamps below fix the rest.
      s = denom > 1e-12f * a * e ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return lengthSquared((p1 + d1 * s) - (p2 + d2 * t));
}

// A point in the box's own frame, centred on the box.
Vec3 toBoxFrame(const Collider::WorldShape& box, Vec3 point) {
  return glm::conjugate(box.rotation) * (point - box.center);
}

float boxDistanceSquared(Vec3 halfExtents, Vec3 local) {
  const Vec3 outside = glm::max(glm::abs(local) - halfExtents, Vec3(0));
  return lengthSquared(outside);
}

bool roundedSegmentsOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b) {
  return within(segmentDistanceSquared(a.segmentA, a.segmentB, b.segmentA, b.segmentB),
                a.radius + b.radius);
}

// The distance from a box to a point moving along a segment is convex in the segment parameter,
// so a ternary search finds its minimum; it stops as soon as a point within reach turns up.
bool roundedSegmentOverlapsBox(Vec3 segmentA, Vec3 segmentB, float radius,
                               const Collider::WorldShape& box) {
  const Vec3 a = toBoxFrame(box, segmentA);
  const Vec3 b = toBoxFrame(box, segmentB);
  const Vec3 h = box.halfExtents;
  auto distanceAt = [&](float t) { return boxDistanceSquared(h, a + (b - a) * t); };
  if (within(distanceAt(0), radius) || within(distanceAt(1), radius)) return true;
  if (lengthSquared(b - a) <= 0) return false;
  float lo = 0;
  float hi = 1;
  for (int i = 0; i < 64 && hi - lo > 1e-7f; ++i) {
    const float m1 = lo + (hi - lo) / 3;
    const float m2 = hi - (hi - lo) / 3;
    const float f1 = distanceAt(m1);
    const float f2 = distanceAt(m2);
    if (within(f1, radius) || within(f2, radius)) return true;
    if (f1 < f2) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  return within(distanceAt((lo + hi) / 2), radius);
}

// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool boxesOverlap(const Collider::WorldShape& a, const Collider::WorldShape& b) {
  // Nearly parallel edges make the cross-product axes degenerate; the padding keeps them from
  // reporting a false separation.
  constexpr float kParallelPad = 1e-6f;
  const glm::mat3 ua = glm::mat3_cast(a.rotation);
  const glm::mat3 ub = glm::mat3_cast(b.rotation);
  const Vec3 ea = a.halfExtents;
  const Vec3 eb = b.halfExtents;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(ua[i], ub[j]);
      absR[i][j] = std::abs(r[i][j]) + kParallelPad;
    }
  }
  const Vec3 d = b.center - a.center;
  const float t[3] = {glm::dot(d, ua[0]), glm::dot(d, ua[1]), glm::dot(d, ua[2])};
  auto separated = [](float distance, float reach) {
    return std::abs(distance) > reach + kTouchSlack;
  };

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (separated(t[i], ea[i] + rb)) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    if (separated(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j], ra + eb[j])) return false;
  }
  // Axis a_i x b_j.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (separated(t[i2] * r[i1][j] - t[i1] * r[i2][j], ra + rb)) return false;
    }
  }
  return true;
}

}  // namespace

bool overlaps(const Collider::WorldShape& first, const Collider::WorldShape& second) {
  const bool swap = static_cast<int>(first.kind) > static_cast<int>(second.kind);
  const Collider::WorldShape& a = swap ? second : first;
  const Collider::WorldShape& b = swap ? first : second;
  // From here a.kind <= b.kind in the order Sphere, Box, Capsule.
  switch (a.kind) {
    case Kind::Sphere:
      switch (b.kind) {
        case Kind::Sphere:
          return within(lengthSquared(a.center - b.center), a.radius + b.radius);
        case Kind::Box:
          return within(boxDistanceSquared(b.halfExtents, toBoxFrame(b, a.center)), a.radius);
        case Kind::Capsule:
          return within(
              lengthSquared(a.center - closestOnSegment(a.center, b.segmentA, b.segmentB)),
              a.radius + b.radius);
      }
      break;
    case Kind::Box:
      if (b.kind == Kind::Box) return boxesOverlap(a, b);
      return roundedSegmentOverlapsBox(b.segmentA, b.segmentB, b.radius, a);
    case Kind::Capsule:
      return roundedSegmentsOverlap(a, b);
  }
  return false;
}

}  // namespace vx
