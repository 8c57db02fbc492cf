// The colliders' world shapes, taken from their object's world transform, and their joining and
// leaving the world's contacts.
#include "platform/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"
#include "platform/world.h"

namespace vx {

namespace {

// The object's world frame as the shapes need it. Root objects, by far the most common, read
// their local values directly: the contact system asks every collider for its shape every step.
class Frame {
 public:
  explicit Frame(const Collider& collider)
      : transform_(collider.object().transform()), root_(!collider.object().parent()) {}

  Vec3 point(Vec3 local) const {
    if (!root_) return transform_.transformPoint(local);
    if (local == Vec3(0)) return transform_.localPosition();
    return transform_.localPosition() +
           transform_.localRotation() * (transform_.localScale() * local);
  }
  Quat rotation() const { return root_ ? transform_.localRotation() : transform_.rotation(); }
  Vec3 absoluteScale() const {
    return glm::abs(root_ ? transform_.localScale() : transform_.lossyScale());
  }

 private:
  const Transform& transform_;
  bool root_;
};

float largest(Vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }

template <class T>
void describeCollider(TypeBuilder<T>& t) {
  t.template field<bool>("isTrigger", &T::isTrigger).template field<Vec3>("center", &T::center);
}

}  // namespace

void Collider::awake() { world().contacts().add(*this); }

void Collider::onDestroy() { world().contacts().remove(*this); }

Collider::WorldShape SphereCollider::worldShape() const {
  const Frame frame(*this);
  WorldShape shape;
  shape.kind = WorldShape::Kind::Sphere;
  shape.center = frame.point(center);
  shape.radius = radius * largest(frame.absoluteScale());
  shape.boundsMin = shape.center - Vec3(shape.radius);
  shape.boundsMax = shape.center + Vec3(shape.radius);
  return shape;
}

Collider::WorldShape BoxCollider::worldShape() const {
  const Frame frame(*this);
  WorldShape shape;
  shape.kind = WorldShape::Kind::Box;
  shape.center = frame.point(center);
  shape.rotation = frame.rotation();
  shape.halfExtents = size * 0.5f * frame.absoluteScale();
  // Each world axis spans the box's half extents projected onto it.
  const glm::mat3 axes = glm::mat3_cast(shape.rotation);
  const Vec3 reach = glm::abs(axes[0]) * shape.halfExtents.x +
                     glm::abs(axes[1]) * shape.halfExtents.y +
                     glm::abs(axes[2]) * shape.halfExtents.z;
  shape.boundsMin = shape.center - reach;
  shape.boundsMax = shape.center + reach;
  return shape;
}

Collider::WorldShape CapsuleCollider::worldShape() const {
  const Frame frame(*this);
  const int axis = std::clamp(direction, 0, 2);
  const Vec3 scale = frame.absoluteScale();
  WorldShape shape;
  shape.kind = WorldShape::Kind::Capsule;
  shape.center = frame.point(center);
  shape.rotation = frame.rotation();
  shape.radius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // The segment joins the centres of the two end caps.
  const float halfSegment = std::max(0.0f, height * scale[axis] * 0.5f - shape.radius);
  Vec3 localAxis(0);
  localAxis[axis] = 1;
  const Vec3 offset = shape.rotation * localAxis * halfSegment;
  shape.segmentA = shape.center - offset;
  shape.segmentB = shape.center + offset;
  shape.boundsMin = glm::min(shape.segmentA, shape.segmentB) - Vec3(shape.radius);
  shape.boundsMax = glm::max(shape.segmentA, shape.segmentB) + Vec3(shape.radius);
  return shape;
}

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
  t.name("SphereCollider");
  describeCollider(t);
  t.field("radius", &SphereCollider::radius);
}

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  t.name("BoxCollider");
  describeCollider(t);
  t.field("size", &BoxCollider::size);
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
  t.name("CapsuleCollider");
  describeCollider(t);
  t.field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

}  // namespace vx
