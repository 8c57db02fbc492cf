/*
 * Paints the counter and objective icons from geometry instead of image files. Each public
 * function passes a colour and a point test to one shared painter, which fills the points that
 * pass and leaves the others transparent. Tests work in a square from -1 to 1 with y pointing
 * down.
 */
#include "content/counter_icons.h"

#include <cmath>
#include <string>
#include <utility>

#include "content/widget_kit.h"

namespace game {

namespace {

using kit::kDestructionColour;
using kit::kKryptoniteColour;
using kit::kStarColour;

// A small icon drawn in code: `inside` says which points of the square [-1, 1]^2 (y down) are
// painted in `colour`.
template <class Inside>
std::shared_ptr<vx::Texture> picture(std::string name, vx::Color colour, Inside inside) {
  const vx::Color clear{0, 0, 0, 0};
  return kit::paintedTexture(std::move(name), 48,
                             [&](float x, float y) { return inside(x, y) ? colour : clear; });
}

float distanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  // Projects the point onto the line as a fraction of its length; clamping then gives the stroke
  // rounded ends. The two ends must differ, or this divides by zero.
  float along = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  along = std::fmax(0.0f, std::fmin(1.0f, along));
  const float cx = ax + along * dx - px;
  const float cy = ay + along * dy - py;
  return std::sqrt(cx * cx + cy * cy);
}

}  // namespace

std::shared_ptr<vx::Texture> tickPicture() {
  return picture("ObjectiveTick", kTickGreen, [](float x, float y) {
    constexpr float kStroke = 0.17f;
    return distanceToSegment(x, y, -0.65f, 0.05f, -0.2f, 0.5f) < kStroke ||
           distanceToSegment(x, y, -0.2f, 0.5f, 0.65f, -0.55f) < kStroke;
  });
}

std::shared_ptr<vx::Texture> starPicture() {
  return picture("StarIcon", kStarColour, [](float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    // The quarter turn puts angle 0 straight up, where the radius peaks at 0.95. The absolute
    // cosine of 2.5 times the angle peaks five times per turn, with valleys at 0.4.
    const float angle = std::atan2(y, x) + 1.5708f;
    return radius <= 0.4f + 0.55f * std::pow(std::fabs(std::cos(2.5f * angle)), 3.0f);
  });
}

std::shared_ptr<vx::Texture> blastPicture() {
  return picture("DestructionIcon", kDestructionColour, [](float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    return radius <= 0.35f || (radius >= 0.55f && radius <= 0.9f);
  });
}

std::shared_ptr<vx::Texture> kryptonitePicture() {
  // The weight on x narrows the diamond: it reaches 0.95 vertically but only about 0.59 sideways.
  return picture("KryptoniteIcon", kKryptoniteColour,
                 [](float x, float y) { return std::fabs(x) * 1.6f + std::fabs(y) <= 0.95f; });
}

std::shared_ptr<vx::Texture> hitPicture() {
  return picture("BestHitIcon", kHitColour, [](float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    return (radius >= 0.6f && radius <= 0.85f) || radius <= 0.2f || (std::fabs(x) <= 0.08f) ||
           (std::fabs(y) <= 0.08f);
  });
}

}  // namespace game
