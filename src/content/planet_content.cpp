#include "content/planet_content.h"

#include <cstdint>

#include "content/track_parts.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"
#include "world/move_life_rotate.h"
#include "world/out_bounds.h"
#include "world/planet_destruction.h"
#include "world/planets_instanciate.h"
#include "world/planets_movements.h"

namespace game {

namespace {

using track::closeCall;
using track::halo;
using track::part;
using track::toughThing;

// Background planets hang well clear of the ship's lane, so they are for the eye (and for a
// lucky shot); what is seen is larger than what can be hit.
constexpr std::int32_t kFarPlanetHealth = 30;
constexpr float kFarBodyShare = 0.6f;
// Lane planets: a laser shot takes one point and shrinks them; missiles leave planets alone.
constexpr std::int32_t kLanePlanetHealth = 20;
constexpr float kLanePlanetSize = 64;
constexpr float kLanePlanetBody = 56;
constexpr float kLanePlanetSpeed = 80;

struct PlanetLook {
  const char* mesh;
  float size;
  vx::Color surface;
  vx::Color glow;
  bool ringed;
  vx::Color ring;
};

vx::Object& planet(vx::World& world, vx::Object& parent, const char* name, std::int32_t health,
                   float bodySize, const PlanetLook& look, vx::Object& explosion) {
  vx::Object& body = world.create(name, &parent);
  body.setTag("Planets");
  toughThing(body, health, bodySize);
  part(world, body, "Globe", look.size, look.mesh, look.surface, look.glow);
  if (look.ringed) {
    vx::Object& ring =
        part(world, body, "PlanetRing", look.size * 1.7f, "ring", look.ring, look.ring);
    // Tipped towards the camera so the ring reads as a ring rather than a line.
    ring.transform().setLocalRotation(vx::eulerDegrees({-24, 0, 16}));
  }
  halo(world, body, "Atmosphere", look.size * 1.45f,
       vx::Color{look.surface.r, look.surface.g, look.surface.b, 0.45f});
  body.add<PlanetDestruction>().Blast = explosion;
  return body;
}

}  // namespace

void addPlanetField(vx::World& world, vx::Object& environment, vx::Object& explosion) {
  vx::Object& field = world.create("PlanetField", &environment);
  // The first three to five open the field in this order, one per depth band.
  const PlanetLook looks[] = {
      {"icosphere", 130, vx::Color::fromBytes(70, 140, 255), vx::Color::fromBytes(30, 70, 190),
       true, vx::Color::fromBytes(255, 200, 130)},
      {"icosphere",
       110,
       vx::Color::fromBytes(210, 95, 60),
       vx::Color::fromBytes(120, 30, 10),
       false,
       {}},
      {"sphere",
       120,
       vx::Color::fromBytes(90, 205, 150),
       vx::Color::fromBytes(20, 110, 70),
       false,
       {}},
      {"icosphere", 100, vx::Color::fromBytes(160, 100, 230), vx::Color::fromBytes(80, 30, 150),
       true, vx::Color::fromBytes(200, 170, 255)},
      {"sphere",
       90,
       vx::Color::fromBytes(205, 230, 255),
       vx::Color::fromBytes(90, 130, 200),
       false,
       {}},
      {"icosphere", 125, vx::Color::fromBytes(245, 175, 70), vx::Color::fromBytes(150, 80, 10),
       true, vx::Color::fromBytes(255, 230, 170)},
  };
  for (const PlanetLook& look : looks) {
    // Every copy is a "Planets(Clone)", which its mover removes after 100 seconds.
    vx::Object& body = planet(world, field, "Planets", kFarPlanetHealth, look.size * kFarBodyShare,
                              look, explosion);
    body.add<PlanetsMovements>();
    body.setActive(false);
  }
  field.add<PlanetsInstanciate>();
}

void addPlanetLane(vx::World& world, vx::Object& environment, vx::Object& explosion) {
  vx::Object& lane = world.create("PlanetLane", &environment);
  vx::Object& planets = world.create("PlanetHolder", &lane);
  planets.setActive(false);
  const struct {
    const char* name;
    PlanetLook look;
  } kinds[] = {
      {"RogueMoon",
       {"icosphere",
        kLanePlanetSize,
        vx::Color::fromBytes(175, 165, 155),
        vx::Color::fromBytes(60, 50, 45),
        false,
        {}}},
      {"MagmaWorld",
       {"icosphere",
        kLanePlanetSize,
        vx::Color::fromBytes(255, 110, 40),
        vx::Color::fromBytes(255, 60, 0),
        false,
        {}}},
      {"FrozenWorld",
       {"sphere", kLanePlanetSize, vx::Color::fromBytes(150, 210, 255),
        vx::Color::fromBytes(40, 120, 220), true, vx::Color::fromBytes(210, 240, 255)}},
  };
  for (const auto& kind : kinds) {
    vx::Object& body =
        planet(world, planets, kind.name, kLanePlanetHealth, kLanePlanetBody, kind.look, explosion);
    closeCall(world, body, kLanePlanetBody);
    auto& roll = body.add<MoveLifeRotate>();
    roll.speed = kLanePlanetSpeed;
    roll.Rotate = true;
  }
  auto& sender = lane.add<OutBounds>();
  sender.PlanetHolder = planets;
  sender.isPlanet = true;
}

}  // namespace game
