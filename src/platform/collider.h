// Colliders: the sphere, box and capsule shapes that take part in contacts. A trigger reports
// overlaps; two solid colliders report collisions. Switching a collider off ends its contacts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {

class Collider : public Component {
 public:
  // Colliders take part in contacts only: no per-frame hooks, deaf to the pointer.
  Collider() {
    setPhases(0);
    setHearsPointer(false);
  }
  // A copy is a collider of its own: it joins the contacts when its object wakes.
  Collider(const Collider& other)
      : Component(other), isTrigger(other.isTrigger), center(other.center) {}

  bool isTrigger = false;
  Vec3 center{0, 0, 0};  // in the object's own frame

  // The shape in world space, for the contact system.
  struct WorldShape {
    enum class Kind { Sphere, Box, Capsule } kind = Kind::Sphere;
    Vec3 center{0, 0, 0};
    Quat rotation = identityRotation();
    Vec3 halfExtents{0, 0, 0};  // box
    float radius = 0;           // sphere, capsule
    Vec3 segmentA{0, 0, 0};     // capsule axis ends (centres of the end caps)
    Vec3 segmentB{0, 0, 0};
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};
  };
  virtual WorldShape worldShape() const = 0;

  void awake() override;
  void onDestroy() override;

 private:
  friend class Contacts;
  static constexpr std::size_t kNotJoined = static_cast<std::size_t>(-1);
  std::size_t contactIndex_ = kNotJoined;  // its slot in the contact system
  std::uint32_t contactSerial_ = 0;        // never reused, so pair keys never alias
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  WorldShape worldShape() const override;
  const TypeInfo& typeInfo() const override { return typeOf<SphereCollider>(); }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<SphereCollider>(*this);
  }
  static void describe(TypeBuilder<SphereCollider>& t);
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  WorldShape worldShape() const override;
  const TypeInfo& typeInfo() const override { return typeOf<BoxCollider>(); }
  std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider>(*this); }
  static void describe(TypeBuilder<BoxCollider>& t);
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // the axis it lies along: 0 = x, 1 = y, 2 = z
  WorldShape worldShape() const override;
  const TypeInfo& typeInfo() const override { return typeOf<CapsuleCollider>(); }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<CapsuleCollider>(*this);
  }
  static void describe(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace vx
