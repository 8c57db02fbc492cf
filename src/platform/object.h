// A scene object: a name, a tag, an active flag, a transform in a hierarchy of parents and
// children, and the components that give it behaviour. Objects are made and owned by the World.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace vx {

class World;

class Object : public Tracked {
 public:
  Object(World& world, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Re-parents, keeping the world position and rotation unless `keepWorld` is false.
  void setParent(Object* parent, bool keepWorld = true);
  // The direct child of that name, or a path "Child/Grandchild".
  Object* findChild(std::string_view path) const;

  // Adds a component; the engine wakes it at once when the object is active.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    attach(std::move(component));
    return result;
  }
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // This object's component of type T, else the first one found among its descendants
  // (depth first). Inactive descendants count only when `includeInactive` is set.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (T* own = get<T>()) return own;
    for (Object* child : children_) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (T* found = child->getInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) result.push_back(match);
    }
    return result;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The component whose type is registered under `typeName` (the console's lookup).
  Component* componentNamed(std::string_view typeName) const;

  // Destruction was asked for; it takes effect at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }
  bool isTemplate() const { return template_; }
  bool survivesSceneLoad() const { return persistent_; }

 private:
  friend class World;
  friend class Component;

  void attach(std::unique_ptr<Component> component);
  void refreshActiveInHierarchy(bool parentActive);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool template_ = false;
  bool persistent_ = false;
  bool destroyHooksRun_ = false;
  Transform transform_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vx
