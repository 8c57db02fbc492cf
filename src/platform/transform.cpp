/*
 * Derives world values from the local position, rotation and scale by walking up the parent chain
 * on every call. Nothing is cached, so a change to a parent shows in its children at the next
 * read. World setters go the other way: they convert through the parent and store only local
 * values.
 */
#include "platform/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {

Mat4 Transform::localToWorld() const {
  // Applies right to left: scale, rotation, translation. With scale 2, no turn and position (5, 0,
  // 0), the local point (1, 0, 0) lands at (7, 0, 0).
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  const Transform* up = parent_;
  return up ? up->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

// Needs a parent: position() checks for one before coming here.
Vec3 Transform::parentedPosition() const {
  return Vec3(parent_->localToWorld() * Vec4(localPosition_, 1.0f));
}

void Transform::setParentedPosition(Vec3 world) {
  localPosition_ = Vec3(parent_->worldToLocal() * Vec4(world, 1.0f));
}

void Transform::setRotation(Quat world) {
  const Transform* up = parent_;
  // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing keeps
  // rounding from building up over repeated turns.
  localRotation_ = glm::normalize(up ? glm::inverse(up->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const { return toEulerDegrees(rotation()); }
void Transform::setEulerAngles(Vec3 degrees) { setRotation(eulerDegrees(degrees)); }

Vec3 Transform::lossyScale() const {
  const Transform* up = parent_;
  return up ? up->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::right() const { return rotation() * kRight; }
Vec3 Transform::up() const { return rotation() * kUp; }
Vec3 Transform::forward() const { return rotation() * kForward; }

void Transform::translate(Vec3 delta, Space space) {
  // A Self delta is rotated but not scaled: its length stays in world units.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 degrees, Space space) {
  const Quat turn = eulerDegrees(degrees);
  if (space == Space::Self) {
    // A turn multiplied on the right acts about the object's own axes, on the left about the
    // world's.
    localRotation_ = glm::normalize(localRotation_ * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::rotateAbout(Vec3 axis, float degrees, Space space) {
  const Quat turn = angleAxisDegrees(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  setRotation(lookRotation(target - position(), worldUp));
}

Vec3 Transform::transformPoint(Vec3 local) const {
  return Vec3(localToWorld() * Vec4(local, 1.0f));
}
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

}  // namespace vx
