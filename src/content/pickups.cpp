#include "content/pickups.h"

#include <string>

#include "content/bare_name.h"
#include "core/shield_script.h"
#include "core/star_enemy_power_ups_mover.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace game {

namespace {
// Caught when its centre passes within about 20 units of the hull.
constexpr float kPickupRadius = 11;
// Seen across, in world units: a little smaller than the star, which is what the track is for.
constexpr float kPickupSize = 26;
constexpr float kHaloSize = 58;

struct PickupLook {
  const char* name;
  const char* mesh;
  vx::Color colour;
  vx::Color glow;
  vx::Vec3 tilt;  // degrees, so flat shapes face the ship
};

vx::Object& pickup(vx::World& world, const PickupLook& kind) {
  vx::Object& item = world.createTemplate(kind.name);
  item.setTag("PowerUps");
  item.add<BareName>();
  auto& renderer = item.add<vx::MeshRenderer>();
  renderer.mesh = kind.mesh;
  renderer.material.color = kind.colour;
  renderer.material.setColor("_EmisColor", kind.glow);
  item.transform().setLocalScale({kPickupSize, kPickupSize, kPickupSize});
  item.transform().setLocalRotation(vx::eulerDegrees(kind.tilt));
  // Each glows in its own colour, so it is known long before its shape can be made out.
  vx::Object& aura = world.create("Aura", &item);
  auto& glow = aura.add<vx::SpriteRenderer>();
  glow.color = vx::Color{kind.glow.r, kind.glow.g, kind.glow.b, 0.75f};
  glow.size = {kHaloSize / kPickupSize, kHaloSize / kPickupSize};
  // The collider scales with the object, so it is given in the unscaled frame.
  auto& reach = item.add<vx::SphereCollider>();
  reach.isTrigger = true;
  reach.radius = kPickupRadius / kPickupSize;
  item.add<StarEnemyPowerUpsMover>();
  return item;
}
}  // namespace

std::vector<vx::Ref<vx::Object>> buildPickups(vx::World& world) {
  const PickupLook kinds[] = {
      {"DarkMatter",
       "sphere",
       vx::Color::fromBytes(40, 10, 70),
       vx::Color::fromBytes(170, 60, 255),
       {0, 0, 0}},
      {"Kyrptonite",
       "icosphere",
       vx::Color::fromBytes(90, 255, 120),
       vx::Color::fromBytes(40, 255, 80),
       {0, 0, 0}},
      {"LaserBeam",
       "cylinder",
       vx::Color::fromBytes(255, 70, 30),
       vx::Color::fromBytes(255, 80, 10),
       {0, 0, 60}},
      {"HyperVelocityStar",
       "star",
       vx::Color::fromBytes(220, 250, 255),
       vx::Color::fromBytes(60, 230, 255),
       {0, 0, 0}},
      {"MagneticStar",
       "torus",
       vx::Color::fromBytes(255, 60, 80),
       vx::Color::fromBytes(90, 110, 255),
       {-70, 0, 0}},
      {"Shield",
       "ring",
       vx::Color::fromBytes(120, 200, 255),
       vx::Color::fromBytes(40, 160, 255),
       {-80, 0, 0}},
      {"Health",
       "box",
       vx::Color::fromBytes(245, 245, 245),
       vx::Color::fromBytes(255, 40, 60),
       {0, 45, 0}},
  };
  std::vector<vx::Ref<vx::Object>> templates;
  for (const PickupLook& kind : kinds) {
    vx::Object& item = pickup(world, kind);
    // The shield pickup drifts in a little faster than the track carries it.
    if (item.name() == "Shield") item.add<ShieldScript>();
    templates.emplace_back(&item);
  }
  return templates;
}

}  // namespace game
