// Tests of the exact overlap test: every pair of shape kinds overlapping, touching and apart,
// rotated boxes, edge-to-edge boxes that only a cross axis separates, and capsules crossing
// boxes at an angle, checked against a densely sampled distance.
#include "platform/shape_overlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace vx {
namespace {

using Shape = Collider::WorldShape;

// How far a box with half extents of 1 reaches along an axis when turned 45 degrees in that plane:
// cos 45 + sin 45 = 1.414. Several positions below are chosen just short of or just past this
// reach.
const float kRoot2 = std::sqrt(2.0f);

Shape sphere(Vec3 center, float radius) {
  Shape s;
  s.kind = Shape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

// The extents are halves: {1, 1, 1} at the origin spans -1 to 1 on each axis before the rotation,
// which turns the box about its own centre.
Shape box(Vec3 center, Vec3 halfExtents, Quat rotation = identityRotation()) {
  Shape s;
  s.kind = Shape::Kind::Box;
  s.center = center;
  s.halfExtents = halfExtents;
  s.rotation = rotation;
  return s;
}

Shape capsule(Vec3 a, Vec3 b, float radius) {
  Shape s;
  s.kind = Shape::Kind::Capsule;
  // The centre is derived from the ends, so the two agree for every capsule made here. The ends
  // are those of the inner segment; the round caps reach a further `radius` beyond them.
  s.center = (a + b) * 0.5f;
  s.segmentA = a;
  s.segmentB = b;
  s.radius = radius;
  return s;
}

// One pair with its answer. Touching counts as overlapping, so `expected` is true where the gap is
// exactly zero, and the name is what identifies a failing entry of the table.
struct Case {
  std::string name;
  Shape a;
  Shape b;
  bool expected;
};

// A capsule lying in z = 0 along the line x + y = 2 + sqrt(2) * gap, which passes the unit box's
// edge at (1, 1) at distance `gap` while both of its ends are far from the box.
Shape capsulePassingEdge(float gap, float radius) {
  // The distance from (1, 1) to the line x + y = c is (c - 2) / sqrt(2), which this choice makes
  // equal to `gap`. With a gap of 0.3, c is 2.424, the ends are (4.42, -2) and (-2, 4.42), and the
  // nearest point is the middle, (1.212, 1.212). A test that looked only at the capsule's ends
  // would miss the contact.
  const float c = 2 + kRoot2 * gap;
  return capsule({c + 2, -2, 0}, {-2, c + 2, 0}, radius);
}

// Most situations come as a close pair or triple, with one number moved slightly across the point
// of contact, so an answer that is too loose fails one entry and one that is too strict fails its
// neighbour. Keep that pairing when adding entries.
std::vector<Case> cases() {
  const Quat yaw45 = angleAxisDegrees(45, kUp);
  const Quat roll45 = angleAxisDegrees(45, kForward);
  // Its edge at (1, 1) is 0.707 from a sphere centred at (1.5, 1.5, 0), so radius 0.71 reaches it
  // and 0.7 does not, although on each axis alone the sphere is only 0.5 away.
  const Shape unitBox = box({0, 0, 0}, {1, 1, 1});
  // With its caps it spans y from -1.5 to 1.5. The sphere at (0.3, 2.4, 0) is 0.3 from the endless
  // line but 1.43 from the end at y = 1, more than the radii's sum of 1, so the closest point must
  // be clamped to the segment.
  const Shape upright = capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
  // Two boxes whose ridges cross at right angles; only the cross axis x can part them.
  auto ridgeBox = [&](float gap) { return box({2 * kRoot2 + gap, 0, 0}, {1, 1, 1}, yaw45); };
  // Its ridge runs along z at x = 1.414, while the other box's runs along y. At a gap of 0.05 the
  // centres are 2.878 apart, more than the combined reach of 2.828 along x. On this box's face
  // normal (1, 1, 0) / sqrt(2), though, the centres are only 2.035 apart against a reach of 2.707,
  // so that axis shows no separation.
  const Shape ridgeA = box({0, 0, 0}, {1, 1, 1}, roll45);
  // The direction of a face normal of a box turned by yaw45. That face lies 1 from the centre, so
  // a sphere at 1.5 along it touches with radius 0.5 and misses by 0.05 with radius 0.45.
  const Vec3 diagonal = glm::normalize(Vec3(1, 0, 1));
  // For the skew capsules, the second starts at (2, 1, 0), a distance of 1 from the first segment:
  // radii of 0.55 sum to 1.1 and reach, 0.45 sum to 0.9 and do not. The boxes turned by a
  // thousandth of a degree have nearly parallel edges, whose cross products almost vanish; such an
  // axis must not be taken as separating them.
  return {
      {"spheres overlapping", sphere({0, 0, 0}, 1), sphere({1.5f, 0, 0}, 1), true},
      {"spheres touching", sphere({0, 0, 0}, 1), sphere({0, 2, 0}, 1), true},
      {"spheres apart", sphere({0, 0, 0}, 1), sphere({0, 0, 2.01f}, 1), false},

      {"sphere beside a capsule", sphere({1, 0.5f, 0}, 0.6f), upright, true},
      {"sphere touching a capsule's side", sphere({1.5f, 0, 0}, 1), upright, true},
      {"sphere touching a capsule's cap", sphere({0, 2.5f, 0}, 1), upright, true},
      {"sphere past a capsule's cap", sphere({0, 2.6f, 0}, 1), upright, false},
      {"sphere near the capsule's line but past its end", sphere({0.3f, 2.4f, 0}, 0.5f), upright,
       false},

      {"capsules crossing", capsule({-1, 0, 0}, {1, 0, 0}, 0.25f),
       capsule({0, -1, 0.4f}, {0, 1, 0.4f}, 0.25f), true},
      {"capsules touching across", capsule({-1, 0, 0}, {1, 0, 0}, 0.25f),
       capsule({0, -1, 0.5f}, {0, 1, 0.5f}, 0.25f), true},
      {"capsules apart across", capsule({-1, 0, 0}, {1, 0, 0}, 0.25f),
       capsule({0, -1, 0.6f}, {0, 1, 0.6f}, 0.25f), false},
      {"parallel capsules side by side", capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       capsule({0.9f, 1, 0}, {0.9f, 3, 0}, 0.5f), true},
      {"parallel capsules end to end, apart", capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       capsule({0, 3.1f, 0}, {0, 5, 0}, 0.5f), false},
      {"capsule end touching another's side", capsule({0, 0, 0}, {1, 0, 0}, 0.5f),
       capsule({2, -1, 0}, {2, 1, 0}, 0.5f), true},
      {"capsule end short of another's side", capsule({0, 0, 0}, {1, 0, 0}, 0.4f),
       capsule({2, -1, 0}, {2, 1, 0}, 0.4f), false},

      // The lines cross beyond the second capsule's start, so its start is the nearest point.
      {"skew capsules, one's end reaching the other", capsule({0, 0, 0}, {4, 0, 0}, 0.55f),
       capsule({2, 1, 0}, {5, 4, 0}, 0.55f), true},
      {"skew capsules, one's end short of the other", capsule({0, 0, 0}, {4, 0, 0}, 0.45f),
       capsule({2, 1, 0}, {5, 4, 0}, 0.45f), false},

      {"sphere inside a box", sphere({0.2f, 0.1f, 0}, 0.1f), unitBox, true},
      {"sphere in a turned box's corner", sphere({1.3f, 0, 0}, 0.05f),
       box({0, 0, 0}, {1, 1, 1}, yaw45), true},
      {"sphere touching a turned box's face", sphere(diagonal * 1.5f, 0.5f),
       box({0, 0, 0}, {1, 1, 1}, yaw45), true},
      {"sphere off a turned box's face", sphere(diagonal * 1.5f, 0.45f),
       box({0, 0, 0}, {1, 1, 1}, yaw45), false},
      {"sphere reaching a box's edge", sphere({1.5f, 1.5f, 0}, 0.71f), unitBox, true},
      {"sphere within the edge's bounds but off the edge", sphere({1.5f, 1.5f, 0}, 0.7f), unitBox,
       false},

      {"capsule piercing a box", capsule({0, -3, 0}, {0, 3, 0}, 0.1f), unitBox, true},
      {"capsule inside a box", capsule({0, -0.5f, 0}, {0, 0.5f, 0}, 0.1f), unitBox, true},
      {"capsule across a box's edge, overlapping", capsulePassingEdge(0.29f, 0.3f), unitBox, true},
      {"capsule across a box's edge, touching", capsulePassingEdge(0.3f, 0.3f), unitBox, true},
      {"capsule across a box's edge, apart", capsulePassingEdge(0.31f, 0.3f), unitBox, false},
      {"capsule over a turned box's corner, reaching it",
       capsule({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.2f), box({0, 0, 0}, {1, 1, 1}, roll45), true},
      {"capsule over a turned box's corner, short of it",
       capsule({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.15f), box({0, 0, 0}, {1, 1, 1}, roll45), false},

      {"boxes overlapping", unitBox, box({1.5f, 0, 0}, {1, 1, 1}), true},
      {"boxes touching face to face", unitBox, box({2, 0, 0}, {1, 1, 1}), true},
      {"boxes apart", unitBox, box({2.01f, 0, 0}, {1, 1, 1}), false},
      {"turned box's corner inside another", unitBox, box({2.3f, 0, 0}, {1, 1, 1}, yaw45), true},
      {"turned box's corner short of another", unitBox, box({2.45f, 0, 0}, {1, 1, 1}, yaw45),
       false},
      {"ridges crossing into each other", ridgeA, ridgeBox(-0.05f), true},
      {"ridges touching", ridgeA, ridgeBox(0), true},
      {"ridges parted only along their cross axis", ridgeA, ridgeBox(0.05f), false},
      {"boxes all but parallel, overlapping", unitBox,
       box({0.5f, 0.5f, 0.5f}, {1, 1, 1}, angleAxisDegrees(0.001f, Vec3(1, 2, 3))), true},
      {"long flat boxes crossed like a plus sign", box({0, 0, 0}, {5, 0.1f, 0.5f}),
       box({0, 0, 0}, {0.5f, 0.1f, 5}, angleAxisDegrees(90, kUp)), true},
  };
}

TEST(ShapeOverlapTest, EachCaseGivesTheExpectedAnswerWhicheverShapeComesFirst) {
  for (const Case& c : cases()) {
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every failing pair and the
    // order in which it failed.
    EXPECT_EQ(overlaps(c.a, c.b), c.expected) << c.name;
    EXPECT_EQ(overlaps(c.b, c.a), c.expected) << c.name << " (swapped)";
  }
}

// The distance from a segment to an oriented box, by sampling the segment densely.
float sampledDistance(const Shape& segment, const Shape& b) {
  float best = 1e30f;
  constexpr int kSamples = 2000;
  // Both ends are sampled, since i runs up to kSamples inclusive. The result can exceed the true
  // distance by at most half a step, as the nearest point lies no further than that from a sample.
  for (int i = 0; i <= kSamples; ++i) {
    const float t = static_cast<float>(i) / kSamples;
    const Vec3 p = segment.segmentA + (segment.segmentB - segment.segmentA) * t;
    // The conjugate of a unit quaternion is its inverse, so this brings the point into the box's
    // own frame, where the faces are aligned with the axes.
    const Vec3 local = glm::conjugate(b.rotation) * (p - b.center);
    // Overshoot on each axis, with zero where the point is within the extents. A local point (1.5,
    // 0.2, -3) against half extents (1, 1, 2) gives (0.5, 0, 1), a distance of 1.118; a point
    // inside gives 0.
    const Vec3 outside = glm::max(glm::abs(local) - b.halfExtents, Vec3(0));
    best = std::min(best, glm::length(outside));
  }
  return best;
}

TEST(ShapeOverlapTest, CapsulesAtRandomAnglesMeetTurnedBoxesExactlyWhenSamplingSaysSo) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-4, 4);
  std::uniform_real_distribution<float> angle(0, 360);
  std::uniform_real_distribution<float> extent(0.2f, 2);
  int overlapping = 0;
  int apart = 0;
  for (int i = 0; i < 300; ++i) {
    const Shape b = box({0, 0, 0}, {extent(random), extent(random), extent(random)},
                        eulerDegrees({angle(random), angle(random), angle(random)}));
    // The radius starts at 0 because it is chosen from the measured distance below;
    // sampledDistance reads only the segment. Ends within 4 on each axis keep the segment under
    // 13.9 long, so half a sampling step is below 0.0035, well inside the 0.01 margin.
    Shape c = capsule({coordinate(random), coordinate(random), coordinate(random)},
                      {coordinate(random), coordinate(random), coordinate(random)}, 0);
    const float distance = sampledDistance(c, b);
    // Even cases are set to overlap by 0.02 and odd ones to miss by as much, but the floor of 0.05
    // can change that. A segment that pierces the box has distance 0, so an odd case gets radius
    // 0.05 and is expected to overlap; a distance of 0.055 also gets 0.05 and is skipped as too
    // close.
    c.radius = std::max(0.05f, distance + (i % 2 == 0 ? 0.02f : -0.02f));
    // Cases with the answer too close to call for the sampling are left out.
    if (std::abs(c.radius - distance) < 0.01f) continue;
    const bool expected = c.radius > distance;
    (expected ? overlapping : apart)++;
    EXPECT_EQ(overlaps(c, b), expected) << "case " << i << " distance " << distance;
  }
  // Guards against a run that proves little: if skipping or the radius floor left few cases on one
  // side, the comparisons above could pass without testing that answer.
  EXPECT_GT(overlapping, 50);
  EXPECT_GT(apart, 50);
}

}  // namespace
}  // namespace vx
