#include "content/ship.h"

#include "core/player.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace game {

vx::Object& buildShip(vx::World& world) {
  vx::Object& ship = world.create("Ship");
  ship.setTag("Player");
  ship.transform().setPosition({0, -300, 35});

  // Lies across the track (along x) so wide things touch it before they pass.
  auto& body = ship.add<vx::CapsuleCollider>();
  body.isTrigger = true;
  body.direction = 0;
  body.radius = 9;
  body.height = 44;

  vx::Object& model = world.create("Vehicle", &ship);
  auto& mesh = model.add<vx::MeshRenderer>();
  mesh.mesh = "ship";
  mesh.material.color = vx::Color::fromBytes(210, 220, 235);
  mesh.material.setColor("_EmisColor", vx::Color::fromBytes(40, 120, 255));
  model.transform().setLocalScale({12, 12, 12});
  model.add<vx::Animator>();

  vx::Object& aim = world.create("Aim", &ship);
  aim.transform().setLocalPosition({0, 0, 120});
  auto& reticle = aim.add<vx::SpriteRenderer>();
  reticle.sprite = "reticle";
  reticle.color = vx::Color::fromBytes(120, 255, 160, 200);
  reticle.size = {18, 18};
  aim.setActive(false);

  vx::Object& fire = world.create("GetFire", &ship);
  auto& flames = fire.add<vx::SpriteRenderer>();
  flames.sprite = "glow";
  flames.color = vx::Color::fromBytes(255, 120, 30, 230);
  flames.size = {40, 40};
  fire.setActive(false);

  auto& player = ship.add<Player>();
  player.setEnabled(false);  // switched on when the player picks the controls
  player.vehicle = model;
  player.aim = aim;
  player.GetFire = fire;
  return ship;
}

}  // namespace game
