/*
 * Builds the track's visible parts, glows, colliders and enemies on objects the caller supplies.
 * Sizes come in world units and are divided by the x scale of the object they hang on, so a
 * health-scaled enemy does not enlarge its parts a second time. That makes the order matter:
 * toughThing sets the root's scale, and part, halo and closeCall have to come after it. Only the
 * direct parent's scale is undone, so it must be uniform and non-zero, under unscaled ancestors.
 */
#include "content/track_parts.h"

#include "content/hit_flash.h"

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"
#include "world/collision_detect.h"
#include "world/enemy_health.h"
#include "world/move_life_rotate.h"

namespace game::track {

namespace {
// A pass this much wider than the body still counts as a close call.
constexpr float kCloseCallMargin = 16;
constexpr float kRocketLength = 36;
constexpr float kRocketRadius = 3;
}  // namespace

vx::MeshRenderer& dress(vx::Object& object, const char* mesh, vx::Color color, vx::Color glow,
                        vx::Shading shading) {
  auto& renderer = object.add<vx::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material.color = color;
  renderer.material.shading = shading;
  renderer.material.setColor("_EmisColor", glow);
  return renderer;
}

vx::Object& part(vx::World& world, vx::Object& parent, const char* name, float size,
                 const char* mesh, vx::Color color, vx::Color glow, vx::Shading shading) {
  vx::Object& piece = world.create(name, &parent);
  // Size 20 under a parent scaled 4 gives a local scale of 5, which the parent brings back to 20.
  const float scale = size / parent.transform().localScale().x;
  piece.transform().setLocalScale({scale, scale, scale});
  dress(piece, mesh, color, glow, shading);
  return piece;
}

vx::Object& halo(vx::World& world, vx::Object& parent, const char* name, float size,
                 vx::Color colour, const char* sprite) {
  vx::Object& light = world.create(name, &parent);
  auto& glow = light.add<vx::SpriteRenderer>();
  glow.sprite = sprite;
  glow.color = colour;
  const float across = size / parent.transform().localScale().x;
  glow.size = {across, across};
  return light;
}

void solidBall(vx::Object& object, float worldRadius) {
  object.add<vx::SphereCollider>().radius = worldRadius / object.transform().localScale().x;
}

void closeCall(vx::World& world, vx::Object& enemy, float bodySize) {
  vx::Object& zone = world.create("CloseCall", &enemy);
  zone.setTag("CloseCall");
  auto& trigger = zone.add<vx::SphereCollider>();
  trigger.isTrigger = true;
  // Half the body plus the margin: a body of 40 on an enemy scaled 4 gives (20 + 16) / 4 = 9,
  // which is 36 in the world.
  trigger.radius = (bodySize / 2 + kCloseCallMargin) / enemy.transform().localScale().x;
}

vx::Object& toughThing(vx::Object& object, std::int32_t health, float bodySize) {
  const auto scale = static_cast<float>(health);
  // The scale is set before solidBall, which divides by it, so health must be above zero. With
  // health 4 and a body of 40 the radius is 20 / 4 = 5.
  object.transform().setLocalScale({scale, scale, scale});
  object.add<EnemyHealth>().Health = health;
  solidBall(object, bodySize / 2);
  object.add<HitFlash>();
  return object;
}

void enemyRocket(vx::World& world, vx::Object& shot, vx::Object& explosion, float speed) {
  shot.setTag("RocketEnemy");
  auto& body = shot.add<vx::CapsuleCollider>();
  body.direction = 2;
  body.radius = kRocketRadius;
  body.height = kRocketLength;
  vx::Object& look = part(world, shot, "Flame", 1, "capsule", vx::Color::fromBytes(255, 130, 40),
                          vx::Color::fromBytes(255, 70, 10), vx::Shading::Glow);
  // Replaces the uniform scale that part() worked out. Neither these lengths nor the collider's
  // are divided by the shot's scale, so they hold in world units only for a shot at scale 1.
  look.transform().setLocalScale({7, kRocketLength, 7});
  look.transform().setLocalRotation(vx::eulerDegrees({90, 0, 0}));
  halo(world, shot, "Heat", kRocketLength * 1.3f, vx::Color::fromBytes(255, 110, 30, 220));
  auto& impact = shot.add<collisionDetect>();
  impact.isEnemyRocket = true;
  impact.blast = explosion;
  shot.add<MoveLifeRotate>().speed = speed;
}

}  // namespace game::track
