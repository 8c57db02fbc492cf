/*
 * Paints the icons from formulas instead of loading images. Each public function gives picture a
 * name, a colour and a test on the square from -1 to 1; points that pass take the colour and the
 * rest stay transparent. The star and ring tests are shared, so a counter's icon and its record
 * version differ only in name and colour.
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
  // The lambda holds inside and colour by reference, so the painting has to be finished before
  // this call returns.
  return kit::paintedTexture(std::move(name), 48,
                             [&](float x, float y) { return inside(x, y) ? colour : clear; });
}

float distanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  // Where the point projects onto the line: 0 at a, 1 at b. The two ends must differ, or this
  // divides by zero.
  float along = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  // Clamping measures points past an end from that end, which gives strokes round caps.
  along = std::fmax(0.0f, std::fmin(1.0f, along));
  const float cx = ax + along * dx - px;
  const float cy = ay + along * dy - py;
  return std::sqrt(cx * cx + cy * cy);
}

// The record pictures wear the record labels' cyan.
const vx::Color kRecordColour = vx::Color::fromBytes(90, 230, 255);

bool starShape(float x, float y) {
  const float radius = std::sqrt(x * x + y * y);
  // With y down, straight up is atan2(-1, 0), about -1.5708; the added quarter turn makes it 0, so
  // one tip points up.
  const float angle = std::atan2(y, x) + 1.5708f;
  // The cosine's absolute value repeats every 72 degrees, giving five tips. At angle 0 the edge is
  // 0.4 + 0.55 = 0.95; at 36 degrees the cosine is 0 and the edge falls to 0.4.
  return radius <= 0.4f + 0.55f * std::pow(std::fabs(std::cos(2.5f * angle)), 3.0f);
}

bool ringsShape(float x, float y) {
  const float radius = std::sqrt(x * x + y * y);
  return radius <= 0.35f || (radius >= 0.55f && radius <= 0.9f);
}

}  // namespace

std::shared_ptr<vx::Texture> tickPicture() {
  return picture("ObjectiveTick", kTickGreen, [](float x, float y) {
    constexpr float kStroke = 0.17f;
    // Both strokes share the point (-0.2, 0.5), the low corner of the tick, so they join without a
    // gap.
    return distanceToSegment(x, y, -0.65f, 0.05f, -0.2f, 0.5f) < kStroke ||
           distanceToSegment(x, y, -0.2f, 0.5f, 0.65f, -0.55f) < kStroke;
  });
}

std::shared_ptr<vx::Texture> starPicture() { return picture("StarIcon", kStarColour, starShape); }

std::shared_ptr<vx::Texture> blastPicture() {
  return picture("DestructionIcon", kDestructionColour, ringsShape);
}

// An upright diamond: it reaches 0.95 up and down but only 0.95 / 1.6, about 0.59, to each side.
std::shared_ptr<vx::Texture> kryptonitePicture() {
  return picture("KryptoniteIcon", kKryptoniteColour,
                 [](float x, float y) { return std::fabs(x) * 1.6f + std::fabs(y) <= 0.95f; });
}

std::shared_ptr<vx::Texture> hitPicture() {
  return picture("BestHitIcon", kHitColour, [](float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    // The bars test one coordinate each, so they run to the edges of the square, past the ring.
    return (radius >= 0.6f && radius <= 0.85f) || radius <= 0.2f || (std::fabs(x) <= 0.08f) ||
           (std::fabs(y) <= 0.08f);
  });
}

// A ball crossed by a flat ring.
std::shared_ptr<vx::Texture> planetPicture() {
  return picture("PlanetIcon", vx::Color::fromBytes(235, 150, 90), [](float x, float y) {
    const float tilted = y + x * 0.35f;
    // 0.36 is the ball's radius of 0.6 squared, which saves a square root.
    return x * x + y * y <= 0.36f || (std::fabs(tilted) <= 0.1f && std::fabs(x) <= 0.95f);
  });
}

std::shared_ptr<vx::Texture> darkMatterPicture() {
  return picture("DarkMatterObjectiveIcon", vx::Color::fromBytes(170, 90, 255),
                 [](float x, float y) {
                   const float radius = std::sqrt(x * x + y * y);
                   return radius <= 0.9f && radius >= 0.25f;
                 });
}

// A horseshoe, open at the top.
std::shared_ptr<vx::Texture> magnetPicture() {
  return picture("MagnetObjectiveIcon", vx::Color::fromBytes(80, 170, 255), [](float x, float y) {
    const float radius = std::sqrt(x * x + (y + 0.1f) * (y + 0.1f));
    // Bow and arms meet at y = -0.1 with the same inner and outer limits, 0.4 and 0.85, so the
    // outline has no step there.
    const bool bow = y >= -0.1f && radius >= 0.4f && radius <= 0.85f;
    const bool arms = y < -0.1f && y >= -0.85f && std::fabs(x) >= 0.4f && std::fabs(x) <= 0.85f;
    return bow || arms;
  });
}

std::shared_ptr<vx::Texture> hyperVelocityPicture() {
  return picture("HyperVelocityObjectiveIcon", vx::Color::fromBytes(255, 200, 60),
                 [](float x, float y) { return std::fabs(x) + std::fabs(y) <= 0.9f; });
}

std::shared_ptr<vx::Texture> shieldPicture() {
  return picture("ShieldObjectiveIcon", vx::Color::fromBytes(90, 200, 255), [](float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    return radius <= 0.9f && radius >= 0.7f;
  });
}

// A round bomb with its fuse lit at the top right.
std::shared_ptr<vx::Texture> bombPicture() {
  return picture("BombIcon", vx::Color::fromBytes(255, 110, 70), [](float x, float y) {
    const float bx = x + 0.12f;
    const float by = y - 0.15f;
    // The body is centred at (-0.12, 0.15), leaving the upper right corner for the fuse.
    return bx * bx + by * by <= 0.45f || distanceToSegment(x, y, 0.3f, -0.45f, 0.7f, -0.8f) < 0.1f;
  });
}

// A droid's round hull with its visor cut across.
std::shared_ptr<vx::Texture> droidPicture() {
  return picture("DroidIcon", vx::Color::fromBytes(255, 80, 90), [](float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    return radius <= 0.9f && !(std::fabs(y) <= 0.12f && std::fabs(x) <= 0.6f);
  });
}

std::shared_ptr<vx::Texture> starRecordPicture() {
  return picture("StarRecordIcon", kRecordColour, starShape);
}

std::shared_ptr<vx::Texture> destructionRecordPicture() {
  return picture("DestructionRecordIcon", kRecordColour, ringsShape);
}

}  // namespace game
