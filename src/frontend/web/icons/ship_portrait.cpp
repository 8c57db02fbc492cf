/*
 * Draws the ship's mesh on the CPU into RGBA bytes. One Layer, kSamples times as large as the
 * picture, is painted in a fixed order: the plate, the flame's light added onto it, then the
 * ship's triangles over both; each block of samples is then averaged into one pixel. Coverage ties
 * the steps together: the plate sets it, the flame skips samples without it and a triangle makes
 * it full. Depth is compared among triangles only, so plate and flame stay behind the ship.
 */
#include "frontend/web/icons/ship_portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/screen/mesh_library.h"

namespace vx::web {
namespace {

// Each pixel is the mean of this many samples along each side, so edges come out smooth.
constexpr int kSamples = 4;

// The game's colours: its page's background, the ship's hull and its engine's glow.
const glm::vec3 kPlateEdge{4 / 255.0f, 6 / 255.0f, 26 / 255.0f};
const glm::vec3 kPlateMiddle{22 / 255.0f, 40 / 255.0f, 104 / 255.0f};
const glm::vec3 kHull{175 / 255.0f, 185 / 255.0f, 205 / 255.0f};
const glm::vec3 kGlow{20 / 255.0f, 70 / 255.0f, 190 / 255.0f};
const glm::vec3 kFlame{120 / 255.0f, 200 / 255.0f, 255 / 255.0f};

struct Layer {
  int side = 0;
  std::vector<glm::vec4> colour;  // straight colour and coverage
  std::vector<float> depth;       // nearest drawn so far, larger is nearer

  // Members are initialised in the order they are declared, so colour must stay above depth, which
  // takes its length from it.
  explicit Layer(int s)
      : side(s),
        colour(static_cast<std::size_t>(s) * s, glm::vec4(0)),
        depth(colour.size(), -1e9f) {}
  glm::vec4& at(int x, int y) { return colour[static_cast<std::size_t>(y) * side + x]; }
};

// Measures from the point to the nearest spot of the square inset by the radius. With side 100 and
// radius 20, (5, 5) clamps to (20, 20): 225 + 225 = 450 exceeds 400, so it is outside; (5, 50) is
// only 15 away and inside. The radius may be at most half the side, or the clamp's bounds cross.
bool insideRoundedSquare(float x, float y, float side, float radius) {
  if (radius <= 0) return true;
  const float cx = std::clamp(x, radius, side - radius);
  const float cy = std::clamp(y, radius, side - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// A small fixed scatter of stars, the same on every build.
float starlight(float u, float v) {
  float light = 0;
  std::uint32_t seed = 2463534242u;
  for (int i = 0; i < 28; ++i) {
    // A xorshift step: the seed must not start at zero, which would stay zero for good.
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    // Separate decimal digits of one number give x, y and the radius, which runs from 0.004 to
    // just under 0.01 of the side.
    const float sx = static_cast<float>(seed % 1000) / 1000.0f;
    const float sy = static_cast<float>((seed / 1000) % 1000) / 1000.0f;
    const float size = 0.004f + 0.006f * static_cast<float>((seed / 1000000) % 100) / 100.0f;
    const float d = std::hypot(u - sx, v - sy);
    light = std::max(light, std::clamp(1.0f - d / size, 0.0f, 1.0f));
  }
  return light;
}

void paintPlate(Layer& layer, const PortraitStyle& style) {
  const auto side = static_cast<float>(layer.side);
  for (int y = 0; y < layer.side; ++y) {
    for (int x = 0; x < layer.side; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      if (!insideRoundedSquare(px, py, side, style.cornerRadius * side)) continue;
      const float u = px / side;
      const float v = py / side;
      // The centre lies a little above the middle. A bottom corner is hypot(0.5, 0.55) = 0.743
      // away, so it gets about 0.99 of the edge colour.
      const float fromMiddle = std::min(1.0f, std::hypot(u - 0.5f, v - 0.45f) / 0.75f);
      glm::vec3 colour = glm::mix(kPlateMiddle, kPlateEdge, fromMiddle);
      colour += glm::vec3(0.85f) * starlight(u, v);
      layer.at(x, y) = glm::vec4(glm::min(colour, glm::vec3(1)), 1);
    }
  }
}

// The exhaust's light behind the nozzle, added onto the plate.
void paintFlame(Layer& layer, glm::vec2 at, float radius) {
  for (int y = 0; y < layer.side; ++y) {
    for (int x = 0; x < layer.side; ++x) {
      glm::vec4& pixel = layer.at(x, y);
      // Light is not added outside the rounded plate, where the picture must stay transparent.
      if (pixel.w == 0) continue;
      const float d = glm::length(glm::vec2(x, y) + 0.5f - at) / radius;
      if (d >= 1) continue;
      const float light = (1 - d) * (1 - d);
      pixel = glm::vec4(glm::min(glm::vec3(pixel) + kFlame * light, glm::vec3(1)), pixel.w);
    }
  }
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Dividing by the signed area makes the three weights positive inside for either winding, so no
// face is culled and depth alone decides what shows. The weights add up to 1 and blend the
// corners' depths.
void paintTriangle(Layer& layer, const std::array<glm::vec3, 3>& corners, glm::vec3 colour) {
  const glm::vec2 a(corners[0]), b(corners[1]), c(corners[2]);
  const float area = edge(a, b, c);
  // A triangle seen edge-on covers nothing, and its area would be a divisor near zero.
  if (std::abs(area) < 1e-6f) return;
  const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int right =
      std::min(layer.side - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int top = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int bottom =
      std::min(layer.side - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float wa = edge(b, c, p) / area;
      const float wb = edge(c, a, p) / area;
      const float wc = edge(a, b, p) / area;
      if (wa < 0 || wb < 0 || wc < 0) continue;
      const float depth = wa * corners[0].z + wb * corners[1].z + wc * corners[2].z;
      const std::size_t index = static_cast<std::size_t>(y) * layer.side + x;
      if (depth <= layer.depth[index]) continue;
      layer.depth[index] = depth;
      layer.colour[index] = glm::vec4(colour, 1);
    }
  }
}

void paintShip(Layer& layer, const PortraitStyle& style) {
  const screen::MeshData ship = screen::spaceship();
  // Seen from above and behind, the nose up and to the right, banking a little into the turn.
  glm::mat4 turn(1.0f);
  // Each rotate multiplies on the right, so a vertex goes through the last of these turns first.
  turn = glm::rotate(turn, glm::radians(-38.0f), glm::vec3(0, 0, 1));
  turn = glm::rotate(turn, glm::radians(-122.0f), glm::vec3(1, 0, 0));
  turn = glm::rotate(turn, glm::radians(-16.0f), glm::vec3(0, 0, 1));
  // The matrix holds rotations only, so it turns normals correctly without an inverse transpose.
  const glm::mat3 normals(turn);

  // The ship's widest extent in any direction, so every turn fits the same span.
  float reach = 0;
  for (const glm::vec3& p : ship.positions)
    reach = std::max(reach, glm::length(glm::vec2(p.x, p.z)));
  const auto side = static_cast<float>(layer.side);
  // From mesh units to samples: a span of 0.8 on a side of 2048 with a reach of 1 gives 819.2
  // samples a unit.
  const float scale = style.shipSpan * side / (2 * reach);
  // Screen y runs down; the depth grows toward the viewer.
  auto turned = [&](glm::vec3 p) {
    const glm::vec3 t = glm::vec3(turn * glm::vec4(p, 1));
    return glm::vec3(t.x * scale, -t.y * scale, t.z * scale);
  };
  // The turned ship's outline sits in the middle of the picture.
  glm::vec2 low(1e9f), high(-1e9f);
  for (const glm::vec3& p : ship.positions) {
    low = glm::min(low, glm::vec2(turned(p)));
    high = glm::max(high, glm::vec2(turned(p)));
  }
  const glm::vec2 shift = glm::vec2(side / 2) - (low + high) / 2.0f;
  auto place = [&](glm::vec3 p) { return turned(p) + glm::vec3(shift, 0); };

  const glm::vec3 nozzle = place({0, 0.02f, -0.98f});
  // Must come before the triangles: painted later, the light would also brighten the hull in front
  // of it.
  paintFlame(layer, glm::vec2(nozzle), 0.45f * scale);

  const glm::vec3 light = glm::normalize(glm::vec3(-0.45f, 0.7f, 0.75f));
  for (std::size_t i = 0; i + 2 < ship.indices.size(); i += 3) {
    std::array<glm::vec3, 3> corners{};
    glm::vec3 normal(0);
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t vertex = ship.indices[i + k];
      corners[k] = place(ship.positions[vertex]);
      normal += ship.normals[vertex];
    }
    // One normal for the whole triangle, so it is shaded flat; normalising makes dividing the sum
    // by three needless. Normals keep y up, unlike the placed corners, and the light's direction
    // is given the same way.
    normal = glm::normalize(normals * normal);
    const float lit = std::max(0.0f, glm::dot(normal, light));
    // Halfway between the light and a viewer straight ahead on +z: the highlight peaks where the
    // normal points along it.
    const glm::vec3 halfway = glm::normalize(light + glm::vec3(0, 0, 1));
    const float shine = std::pow(std::max(0.0f, glm::dot(normal, halfway)), 24.0f);
    const glm::vec3 colour =
        kHull * (0.22f + 0.85f * lit) + kGlow * 0.55f + glm::vec3(0.5f) * shine;
    paintTriangle(layer, corners, glm::min(colour, glm::vec3(1)));
  }
}

std::uint8_t byte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

// Returns size * size * 4 bytes. The working layer holds 16 samples for each pixel, so a side of
// 512 is painted at 2048.
std::vector<std::uint8_t> paintShipPortrait(const PortraitStyle& style) {
  Layer large(style.size * kSamples);
  paintPlate(large, style);
  paintShip(large, style);

  std::vector<std::uint8_t> out(static_cast<std::size_t>(style.size) * style.size * 4);
  for (int y = 0; y < style.size; ++y) {
    for (int x = 0; x < style.size; ++x) {
      // Coverage-weighted, so a transparent corner does not darken the edge beside it.
      glm::vec3 colour(0);
      float coverage = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const glm::vec4 sample = large.at(x * kSamples + sx, y * kSamples + sy);
          colour += glm::vec3(sample) * sample.w;
          coverage += sample.w;
        }
      }
      std::uint8_t* pixel = &out[(static_cast<std::size_t>(y) * style.size + x) * 4];
      const glm::vec3 straight = coverage > 0 ? colour / coverage : glm::vec3(0);
      pixel[0] = byte(straight.x);
      pixel[1] = byte(straight.y);
      pixel[2] = byte(straight.z);
      // With 4 of 16 samples covered, alpha is 0.25 * 255, rounded to 64, while the colour remains
      // the plain mean of those four.
      pixel[3] = byte(coverage / (kSamples * kSamples));
    }
  }
  return out;
}

}  // namespace vx::web
