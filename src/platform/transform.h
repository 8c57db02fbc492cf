// Where an object is: local position, rotation and scale relative to its parent, and the world
// values and axis moves derived from them.
#pragma once

#include "platform/math.h"

namespace vx {

enum class Space { Self, World };

class Transform {
 public:
  // Most objects sit at the root, where world and local values are the same.
  Vec3 position() const { return parent_ ? parentedPosition() : localPosition_; }
  void setPosition(Vec3 world) {
    if (parent_) {
      setParentedPosition(world);
    } else {
      localPosition_ = world;
    }
  }
  Quat rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
  void setRotation(Quat world);
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 local) { localPosition_ = local; }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat local) { localRotation_ = local; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale) { localScale_ = scale; }
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 degrees);
  // The world scale, ignoring the skew a rotated parent can bring.
  Vec3 lossyScale() const;

  Vec3 right() const;
  Vec3 up() const;
  Vec3 forward() const;

  // Moves by `delta`, read along the object's own axes (Self) or the world's.
  void translate(Vec3 delta, Space space = Space::Self);
  // Turns by Euler angles in degrees about the object's own axes (Self) or the world's.
  void rotate(Vec3 degrees, Space space = Space::Self);
  // Turns by `degrees` about `axis`, read in the object's own frame (Self) or the world's.
  void rotateAbout(Vec3 axis, float degrees, Space space = Space::Self);
  // Turns so that the forward axis points at `target`.
  void lookAt(Vec3 target, Vec3 worldUp = kUp);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

 private:
  friend class Object;
  friend class World;
  Vec3 parentedPosition() const;
  void setParentedPosition(Vec3 world);

  const Transform* parent_ = nullptr;  // the parent object's transform, kept by Object
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_ = identityRotation();
  Vec3 localScale_{1, 1, 1};
};

}  // namespace vx
