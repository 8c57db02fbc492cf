/*
 * Gathers the meshes of the object and its descendants at the start, sets their flash to full when
 * a missile or rocket collides, and lowers it every frame until it reaches 0. A hit during the
 * fade starts it again from full.
 */
#include "content/hit_flash.h"

#include <algorithm>

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace game {
namespace {

void collect(vx::Object& object, std::vector<vx::Ref<vx::MeshRenderer>>& into) {
  for (vx::MeshRenderer* mesh : object.getAll<vx::MeshRenderer>()) into.emplace_back(*mesh);
  for (vx::Object* child : object.children()) collect(*child, into);
}

}  // namespace

void HitFlash::start() {
  meshes_.clear();  // a copy of a live object must not flash the original
  collect(object(), meshes_);
}

void HitFlash::onCollisionEnter(vx::Collider& other) {
  // The ship's missiles and laser shots.
  if (!other.object().compareTag("Missile") && !other.object().compareTag("Rocket")) return;
  left_ = 1;
  show(left_);
}

void HitFlash::update() {
  if (left_ <= 0) return;
  // At 0.12 seconds a frame of 0.03 takes off a quarter. A duration of zero or less ends the flash
  // at the next update instead of dividing by it.
  left_ = seconds > 0 ? std::max(0.0f, left_ - world().time().deltaTime / seconds) : 0.0f;
  show(left_);
}

void HitFlash::show(float amount) {
  for (const vx::Ref<vx::MeshRenderer>& mesh : meshes_) {
    if (vx::MeshRenderer* live = mesh.get()) live->flash = amount;
  }
}

void HitFlash::describe(vx::TypeBuilder<HitFlash>& t) {
  t.name("HitFlash").field("seconds", &HitFlash::seconds);
}

}  // namespace game
