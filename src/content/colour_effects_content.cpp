/*
 * Paints small textures in code and attaches colour-changing components to objects that other
 * builders have already placed. Each picture comes from a shading function sampled over the unit
 * square, with repeatable noise supplying the variation. The sun and menu lights are handled first
 * because they need no spawner; the rest walks the spawner's waves, environments, arena and
 * scenery. Objects are matched by name or path, so renaming one elsewhere silently drops its
 * effect. The arena must already be assigned to the spawner, as buildBoss does, for its ships to
 * get their flares.
 */
#include "content/colour_effects_content.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/texture.h"
#include "platform/world.h"
#include "presentation/altas_texture.h"
#include "presentation/change_light.h"
#include "presentation/color_change_on_start.h"
#include "presentation/light_color_changer.h"
#include "presentation/main_menu_light.h"
#include "presentation/verity_textures.h"
#include "presentation/verity_textures1.h"

namespace game {

namespace {

using Textures = std::vector<std::shared_ptr<vx::Texture>>;
using Shader = std::function<vx::Color(float u, float v)>;

constexpr int kSide = 64;
constexpr std::int32_t kGalaxyCount = 12;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The menu's hangar light: a short first pause, then a new colour every five seconds.
constexpr float kMenuLightDelay = 1.5f;
constexpr float kMenuLightHold = 3.5f;
// Light colours of the effects run up to 255 a channel; a point light this dim shows them as a
// plain glow rather than a white burn.
constexpr float kFlareIntensity = 1.0f / 255;

// Clamping first lets shaders overshoot 1 without wrapping to a dark value, and adding a half
// rounds to nearest: 0.5 becomes 128 and 1 becomes 255.
std::uint8_t byte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

// Samples are taken at pixel centres, so u and v run from about 0.008 to 0.992 and never reach 1.
// The shaders rely on this when they turn u * 4 into a cell index from 0 to 3. Pixels are stored
// row by row as four bytes, and the alpha a shader returns is ignored in favour of fully opaque.
std::shared_ptr<vx::Texture> picture(std::string name, const Shader& shade) {
  auto texture = std::make_shared<vx::Texture>();
  texture->name = std::move(name);
  texture->width = kSide;
  texture->height = kSide;
  texture->rgba.resize(static_cast<std::size_t>(kSide * kSide * 4));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const vx::Color c =
          shade((static_cast<float>(x) + 0.5f) / kSide, (static_cast<float>(y) + 0.5f) / kSide);
      const auto at = static_cast<std::size_t>((y * kSide + x) * 4);
      texture->rgba[at] = byte(c.r);
      texture->rgba[at + 1] = byte(c.g);
      texture->rgba[at + 2] = byte(c.b);
      texture->rgba[at + 3] = 255;
    }
  }
  return texture;
}

// A repeatable pseudo-random value in [0, 1] for a lattice point.
float hash(int x, int y, int seed) {
  // The mixing is done in unsigned integers because their overflow wraps by definition, while
  // signed overflow would be undefined. The lowest 16 bits divided by 65535 give a result that can
  // be exactly 0 or 1.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 1442695041u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth noise that wraps at the picture's edges, `cells` lattice cells across.
float noise(float u, float v, int cells, int seed) {
  const float x = u * static_cast<float>(cells);
  const float y = v * static_cast<float>(cells);
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  // The remainder makes the far edge reuse the first lattice column: with 4 cells, u = 0.99 lies
  // between columns 3 and 4, and 4 % 4 is 0. It expects u and v not to be negative, since a
  // negative remainder would pick other lattice points.
  const auto at = [&](int i, int j) { return hash((i % cells), (j % cells), seed); };
  // The smoothstep weight has zero slope at both ends, which hides creases along the lattice
  // lines.
  const float sx = fx * fx * (3 - 2 * fx);
  const float sy = fy * fy * (3 - 2 * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

vx::Color scaled(const vx::Color& c, float by) { return {c.r * by, c.g * by, c.b * by, 1}; }

// Each galaxy's planets wear their own banded clouds, lightly tinted so the planet's own colour
// still reads through.
Textures galaxySurfaces() {
  Textures surfaces;
  for (std::int32_t g = 0; g < kGalaxyCount; ++g) {
    const vx::Color tint = vx::Color::fromHsv(static_cast<float>(g) / kGalaxyCount, 0.3f, 1);
    // The band count is a whole number from 3 to 6, so the sine completes full cycles and the top
    // edge meets the bottom without a seam.
    const float bands = 3.0f + static_cast<float>(g % 4);
    surfaces.push_back(picture("GalaxySurface" + std::to_string(g), [=](float u, float v) {
      const float swirl = 0.12f * noise(u, v, 4, g + 1);
      const float band = 0.5f + 0.5f * std::sin((v + swirl) * kTau * bands);
      // Brightness stays between 0.72 and 1, keeping the dark bands mild.
      return scaled(tint, 0.72f + 0.28f * band);
    }));
  }
  return surfaces;
}

// Rock faces: mottled stone with a few dark craters.
Textures rockFaces() {
  Textures faces;
  for (int r = 0; r < 4; ++r) {
    faces.push_back(picture("RockFace" + std::to_string(r), [=](float u, float v) {
      // Coarse and fine noise use separate seeds, 40 to 43 and 50 to 53, so the two layers and the
      // four faces don't repeat one another. The sum runs from 0.6 to 1.
      float shade = 0.6f + 0.3f * noise(u, v, 8, 40 + r) + 0.1f * noise(u, v, 16, 50 + r);
      const float cu = u * 4 - std::floor(u * 4) - 0.5f;
      const float cv = v * 4 - std::floor(v * 4) - 0.5f;
      const auto cell = static_cast<int>(u * 4) * 4 + static_cast<int>(v * 4);
      // Each of the 16 grid cells has roughly a 40 percent chance of a crater. Its radius is the
      // root of 0.08, about 0.28 of a cell, so it stays clear of the cell's borders and is never
      // cut off.
      if (hash(cell, r, 7) > 0.6f && cu * cu + cv * cv < 0.08f) shade *= 0.55f;
      return vx::Color{shade, shade * 0.96f, shade * 0.92f, 1};
    }));
  }
  return faces;
}

// Hull plating for the skyline's blocks: plates with dark seams, some a shade lighter.
Textures hullPlates() {
  Textures plates;
  for (int p = 0; p < 3; ++p) {
    const int across = 4 + 2 * p;
    plates.push_back(picture("HullPlates" + std::to_string(p), [=](float u, float v) {
      const float fu = u * static_cast<float>(across);
      const float fv = v * static_cast<float>(across * 2);
      const bool seam = fu - std::floor(fu) < 0.08f || fv - std::floor(fv) < 0.12f;
      if (seam) return vx::Color{0.45f, 0.47f, 0.55f, 1};
      // Hashing the whole-number column and row gives a plate one even shade between 0.82 and 1.
      // The slight blue boost below can pass 1 and is clamped when stored.
      const float lift = 0.82f + 0.18f * hash(static_cast<int>(fu), static_cast<int>(fv), 90 + p);
      return vx::Color{lift, lift, lift * 1.04f, 1};
    }));
  }
  return plates;
}

// A 4 by 4 atlas of softly tinted panels; a surface shows a random window onto it.
std::shared_ptr<vx::Texture> panelAtlas() {
  return picture("PanelAtlas", [](float u, float v) {
    const int cell = static_cast<int>(u * 4) * 4 + static_cast<int>(v * 4);
    const vx::Color tint = vx::Color::fromHsv(static_cast<float>(cell) / 16, 0.25f, 1);
    // Only the low-u and low-v sides of a panel are darkened; its neighbour's line closes the
    // other two. A panel is 16 pixels wide, so 0.06 covers a single pixel.
    const float edge = std::min({u * 4 - std::floor(u * 4), v * 4 - std::floor(v * 4)});
    return scaled(tint, edge < 0.06f ? 0.55f : 0.85f + 0.15f * noise(u, v, 8, cell));
  });
}

// The spawner and everything under it waits inactive, out of reach of the lookups.
GameController* spawnerOf(vx::World& world) {
  // The first tagged object decides the result, which is null if that object has no GameController
  // component.
  for (vx::Object* object : world.objects()) {
    if (object->compareTag("GameController")) return object->get<GameController>();
  }
  return nullptr;
}

// Visits direct children only, and every one that shares the name. The visitors used here change
// the child or what lies below it, never the parent's own child list during the walk.
template <class Visit>
void eachChildNamed(vx::Object& parent, std::string_view name, Visit visit) {
  for (vx::Object* child : parent.children()) {
    if (child->name() == name) visit(*child);
  }
}

void galaxyColoured(vx::Object& surface, const Textures& surfaces) {
  if (!surface.get<vx::MeshRenderer>()) return;
  surface.add<ColorChangeOnStart>().Materials = surfaces;
}

// Planets sit in one of two layouts: a field whose children are matched by name, or a lane holder
// whose children all count. An environment with neither is left alone.
void planetsWearTheirGalaxy(vx::Object& environment, const Textures& surfaces) {
  if (vx::Object* field = environment.findChild("PlanetField")) {
    eachChildNamed(*field, "Planets", [&](vx::Object& planet) {
      if (vx::Object* globe = planet.findChild("Globe")) galaxyColoured(*globe, surfaces);
    });
  }
  if (vx::Object* holder = environment.findChild("PlanetLane/PlanetHolder")) {
    for (vx::Object* planet : holder->children()) {
      if (vx::Object* globe = planet->findChild("Globe")) galaxyColoured(*globe, surfaces);
    }
  }
}

// The caller names the child that carries the mesh, because islands call it Rock and asteroids
// call it Rubble.
void rocksVary(vx::Object& rock, const char* face, const Textures& faces) {
  vx::Object* surface = rock.findChild(face);
  if (!surface || !surface->get<vx::MeshRenderer>()) return;
  surface->add<VerityTextures>().texture = faces;
}

void skylineVaries(vx::Object& skyline) {
  // One set of plates is painted and given to all three block kinds, while the atlas is painted
  // only if there is a hub to wear it.
  const Textures plates = hullPlates();
  for (const char* path : {"Tower/Block", "Tower/Upper", "Spire/Shaft"}) {
    vx::Object* block = skyline.findChild(path);
    if (block && block->get<vx::MeshRenderer>()) block->add<VerityTextures1>().texture = plates;
  }
  if (vx::Object* hub = skyline.findChild("Station/Hub")) {
    if (hub->get<vx::MeshRenderer>()) hub->add<AltasTexture>().mytexture = panelAtlas();
  }
}

vx::Object& flare(vx::World& world, vx::Object& parent, const char* name, float range) {
  vx::Object& lamp = world.create(name, &parent);
  auto& light = lamp.add<vx::Light>();
  light.kind = vx::Light::Kind::Point;
  light.range = range;
  light.intensity = kFlareIntensity;
  return lamp;
}

// The arena's droid ships burn with a core light that keeps changing colour.
void arenaFlares(vx::World& world, vx::Object& arena) {
  eachChildNamed(arena, "DroidShip", [&](vx::Object& ship) {
    flare(world, ship, "CoreFlare", 600).add<LightColorChanger>();
  });
}

// A coloured glow under the ship while the main menu is up.
void hangarLight(vx::World& world) {
  vx::Object* menu = world.find("MainMenu");
  if (!menu) return;
  vx::Object& lamp = world.create("HangarLight", menu);
  // This sets a world position, so the lamp lands under the ship wherever the menu object itself
  // is placed.
  lamp.transform().setPosition({0, -318, 70});
  auto& light = lamp.add<vx::Light>();
  light.kind = vx::Light::Kind::Point;
  light.range = 600;
  light.intensity = 0.45f;
  auto& changer = lamp.add<MainMenuLight>();
  changer.DealyTime = kMenuLightDelay;
  changer.Timer = kMenuLightHold;
}

}  // namespace

void buildColourEffects(vx::World& world) {
  if (vx::Object* sun = world.find("Sun")) {
    if (sun->get<vx::Light>()) sun->add<ChangeLight>();
  }
  hangarLight(world);

  GameController* spawner = spawnerOf(world);
  if (!spawner) return;
  // Both sets are painted once here and passed by reference to every object below, rather than
  // repainted for each planet or rock.
  const Textures surfaces = galaxySurfaces();
  const Textures faces = rockFaces();
  for (const vx::Ref<vx::Object>& wave : spawner->Objects) {
    if (!wave) continue;
    if (wave->name() == "EnemyPlanet") {
      if (vx::Object* globe = wave->findChild("Globe")) galaxyColoured(*globe, surfaces);
    }
    if (wave->name() == "JetIsland") rocksVary(*wave, "Rock", faces);
  }
  for (const vx::Ref<vx::Object>& environment : spawner->Enemies) {
    if (!environment) continue;
    planetsWearTheirGalaxy(*environment, surfaces);
    eachChildNamed(*environment, "Asteroid",
                   [&](vx::Object& rock) { rocksVary(rock, "Rubble", faces); });
  }
  if (spawner->Enviroment) arenaFlares(world, *spawner->Enviroment);
  if (vx::Object* scenery = spawner->object().findChild("Scenery")) {
    if (vx::Object* skyline = scenery->findChild("Skyline")) skylineVaries(*skyline);
  }
}

}  // namespace game
