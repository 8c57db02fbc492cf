#include "content/revive_ring.h"

#include <glm/glm.hpp>

#include "core/player.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace game {

namespace {
// Across and up, in world units, seen face on: wide enough to clear the ship's wings.
constexpr float kRingWidth = 80;
constexpr float kRingHeight = 60;
const vx::Color kRingColour = vx::Color::fromBytes(70, 210, 255);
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
  const vx::Camera* lens = vx::pictureCamera(world());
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
  // No glow of its own: its light is its colour times how much it shows, so it blinks.
  look.material.setColor("_EmisColor", vx::Color{0, 0, 0, 1});
  // The mesh lies in its x-z plane; turned to face the view, its x runs across and z up.
  halo.transform().setLocalScale({kRingWidth, kRingHeight, kRingHeight});
  halo.setActive(false);
  holder.add<ReviveRing>().halo = halo;
}

}  // namespace game
