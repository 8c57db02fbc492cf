#include "content/revive_ring.h"

#include <glm/glm.hpp>

#include "core/player.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kRingSize = 64;  // across, in world units: about twice the ship's width
const vx::Color kRingColour = vx::Color::fromBytes(70, 210, 255);
const vx::Color kRingGlow = vx::Color::fromBytes(10, 70, 140);
}  // namespace

void ReviveRing::start() {
  for (vx::Object* up = &object(); up; up = up->parent()) {
    if (auto* player = up->get<Player>()) {
      ship_ = *player;
      break;
    }
  }
}

void ReviveRing::lateUpdate() {
  if (!halo) return;
  // The revive keeps `Resets` up from its first blink until the hull can be touched again.
  const bool guarded = ship_ && ship_->Resets && !ship_->dead;
  if (halo->activeSelf() != guarded) halo->setActive(guarded);
  if (!guarded) return;
  const bool modelShown = ship_->vehicle && ship_->vehicle->activeSelf();
  if (auto* look = halo->get<vx::MeshRenderer>()) {
    look->material.color.a = modelShown ? dimWhileShown : brightWhileHidden;
  }
  // Turned to face the view, so it reads as a circle around the ship from any camera.
  const vx::Object* rig = world().findWithTag("MainCamera");
  const vx::Camera* lens = rig ? rig->getInChildren<vx::Camera>() : nullptr;
  if (!lens) return;
  const vx::Vec3 toView = lens->transform().position() - halo->transform().position();
  if (glm::length(toView) < 1e-3f) return;
  // The ring's flat side is its local up; the look rotation points forward at the view.
  halo->transform().setRotation(vx::lookRotation(glm::normalize(toView)) *
                                vx::eulerDegrees({90, 0, 0}));
}

void ReviveRing::describe(vx::TypeBuilder<ReviveRing>& t) {
  t.name("ReviveRing")
      .field("halo", &ReviveRing::halo)
      .field("brightWhileHidden", &ReviveRing::brightWhileHidden)
      .field("dimWhileShown", &ReviveRing::dimWhileShown);
}

void buildReviveRing(vx::World& world) {
  vx::Object* ship = world.findWithTag("Player");
  if (!ship) return;
  vx::Object& holder = world.create("ReviveRing", ship);
  vx::Object& halo = world.create("Halo", &holder);
  auto& look = halo.add<vx::MeshRenderer>();
  look.mesh = "ring";
  look.material.color = kRingColour;
  look.material.shading = vx::Shading::Glow;
  look.material.setColor("_EmisColor", kRingGlow);
  halo.transform().setLocalScale({kRingSize, kRingSize, kRingSize});
  halo.setActive(false);
  holder.add<ReviveRing>().halo = halo;
}

}  // namespace game
