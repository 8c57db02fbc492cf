/*
 * Keeps activity and parent links consistent through the object tree. setActive and setParent both
 * finish in refreshActiveInHierarchy, which combines the parent's state with the object's own
 * flag, wakes or disables components on a change, and recurses into the children. Templates update
 * their flags but are neither woken nor registered with the world.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/type_info.h"
#include "platform/world.h"

namespace vx {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    if (!template_) {
      if (now) {
        world_->wake(*this);
      } else {
        // An index stays valid if onDisable adds a component and the vector reallocates. onDisable
        // is kept to components that are awake and enabled, while stopAll runs for the others too.
        for (std::size_t i = 0; i < components_.size(); ++i) {
          Component& component = *components_[i];
          if (component.awoken_ && component.enabled_) component.onDisable();
          world_->scheduler().stopAll(component);
        }
      }
    }
  }
  for (Object* child : children_) child->refreshActiveInHierarchy(activeInHierarchy_);
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  // The world pose must be read before the parent link changes, since it is written back under the
  // new parent.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  transform_.parent_ = parent ? &parent->transform_ : nullptr;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    transform_.setPosition(position);
    transform_.setRotation(rotation);
  }
  // Moving under an inactive parent disables this subtree; moving out can wake it.
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::findChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Object* child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed search goes on to the next sibling of the same name, so "A/B" finds B under a
    // second A.
    if (Object* found = child->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Component* Object::componentNamed(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (component->typeInfo().name == typeName) return component.get();
  }
  return nullptr;
}

void Object::attach(std::unique_ptr<Component> component) {
  // The owner link and storage come first, so the component is already reachable through its
  // object when the world registers it.
  component->object_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  if (!template_) world_->registerComponent(added);
}

}  // namespace vx
