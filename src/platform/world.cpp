/*
 * Owns the objects and templates, and drives their components through each frame in a fixed order.
 * A component is enlisted by phase, woken once its object is active, and started by runStarts
 * before any phase hook reaches it. Destruction is only marked when asked for; flushDestruction
 * runs the hooks and frees memory at the end of the frame or during a scene load. The phase lists
 * hold plain pointers to components their objects own, so those lists must be purged before the
 * components are freed.
 */
#include "platform/world.h"

#include <algorithm>
#include <unordered_map>

#include "platform/input_actions.h"
#include "platform/type_info.h"

namespace vx {

namespace {
// Seconds of tolerance for sums of frame times, which rounding can leave a hair short of a mark;
// without it a due step or destruction could slip to the next frame.
constexpr double kTimeSlack = 1e-6;

// Filled while a tree is copied, then used to redirect references. Looking up something outside
// the tree gives null, which tells a field's remap that there is no copy to point at.
class TreeCopyMap : public CloneMap {
 public:
  Object* map(Object* original) const override {
    auto found = objects.find(original);
    return found == objects.end() ? nullptr : found->second;
  }
  Component* map(Component* original) const override {
    auto found = components.find(original);
    return found == components.end() ? nullptr : found->second;
  }
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
  std::vector<Object*> copies;  // in creation order
};
}  // namespace

World::World(WorldOptions options)
    : random_(options.seed),
      settings_(options.settings ? std::move(options.settings) : SettingsStore::inMemory()) {
  settings_->setLog(&log_);
}

World::~World() {
  // Routine frames go first: their locals may still refer to live objects.
  scheduler_.clear();
  objects_.clear();
  templates_.clear();
}

// The object lives on the heap, so the returned reference stays valid when the list grows and
// moves its pointers.
Object& World::adopt(std::unique_ptr<Object> object) {
  ++created_;
  objects_.push_back(std::move(object));
  return *objects_.back();
}

// The new object keeps its default local position, so under a parent it starts at the parent's
// origin. It takes on the parent's active state, so components added under an inactive parent are
// not woken yet.
Object& World::create(std::string name, Object* parent) {
  auto made = std::make_unique<Object>(*this, std::move(name));
  Object& object = adopt(std::move(made));
  if (parent) {
    object.parent_ = parent;
    object.transform_.parent_ = &parent->transform_;
    parent->children_.push_back(&object);
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return object;
}

// Templates stay out of objects_, so the finds and the created count pass them by. Being inactive
// in the hierarchy keeps their components from waking when registered.
Object& World::createTemplate(std::string name) {
  templates_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& object = *templates_.back();
  object.template_ = true;
  object.activeInHierarchy_ = false;
  return object;
}

const Object* World::findTemplate(std::string_view name) const {
  for (const auto& object : templates_) {
    if (!object->destroyRequested_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

Object& World::instantiate(const Object& original) {
  return instantiate(original, original.transform().position(), original.transform().rotation());
}

// Works in stages: copy the whole tree, place it, redirect its references, enlist its components,
// then wake them. Each stage covers every copy before the next begins, so an awake() hook that
// looks at another part of the tree finds it complete.
Object& World::instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  TreeCopyMap map;
  auto copyTree = [&](auto& self, const Object& source, Object* into) -> Object& {
    Object& copy = adopt(std::make_unique<Object>(*this, source.name_));
    copy.tag_ = source.tag_;
    copy.activeSelf_ = source.activeSelf_;
    copy.transform_.setLocalPosition(source.transform_.localPosition());
    copy.transform_.setLocalRotation(source.transform_.localRotation());
    copy.transform_.setLocalScale(source.transform_.localScale());
    if (into) {
      copy.parent_ = into;
      copy.transform_.parent_ = &into->transform_;
      into->children_.push_back(&copy);
    }
    // The root is copied as if its parent were active; the refresh after placing corrects the tree
    // for the real parent.
    copy.activeInHierarchy_ = (into ? into->activeInHierarchy_ : true) && copy.activeSelf_;
    map.objects[&source] = &copy;
    map.copies.push_back(&copy);
    for (const auto& component : source.components_) {
      auto cloned = component->clone();
      cloned->object_ = &copy;
      map.components[component.get()] = cloned.get();
      copy.components_.push_back(std::move(cloned));
    }
    for (const Object* child : source.children_) self(self, *child, &copy);
    return copy;
  };
  Object& root = copyTree(copyTree, original, nullptr);
  root.name_ += "(Clone)";
  if (parent) root.setParent(parent, false);
  // Position and rotation are world values, so they are set once the parent is attached. Set
  // earlier, they would be stored as local values and the parent's own transform would come on
  // top.
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  root.refreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);

  // References inside the original to its own parts now point into the copy.
  for (Object* copy : map.copies) {
    for (const auto& component : copy->components_) {
      // This has to wait for the whole tree, since a component may refer to one copied after it.
      // Fields without a remap hold no references to redirect.
      for (const FieldInfo& field : component->typeInfo().fields) {
        if (field.remap) field.remap(*component, map);
      }
    }
  }
  for (Object* copy : map.copies) {
    for (const auto& component : copy->components_) enlist(*component);
  }
  for (Object* copy : map.copies) {
    if (copy->activeInHierarchy_) wake(*copy);
  }
  return root;
}

// The phases are bits, so a component with two of them lands in two lists; components_ holds it
// whatever its phases.
void World::enlist(Component& component) {
  components_.push_back(&component);
  for (Phase phase : {kFixedPhase, kUpdatePhase, kLatePhase, kOverlayPhase}) {
    if (component.phases_ & phase) phaseList(phase).push_back(&component);
  }
}

std::vector<Component*>& World::phaseList(Phase phase) {
  switch (phase) {
    case kFixedPhase:
      return fixedList_;
    case kUpdatePhase:
      return updateList_;
    case kLatePhase:
      return lateList_;
    case kOverlayPhase:
      break;
  }
  return overlayList_;
}

// While a scene is being built nothing wakes here; loadRequestedScene wakes the active objects
// once all of them exist.
void World::registerComponent(Component& component) {
  enlist(component);
  if (component.object_->activeInHierarchy_ && !building_) wake(*component.object_);
}

void World::wake(Object& object) {
  if (building_) return;
  // Walked by index because awake() may add components to this object. awake() runs once per
  // component, even for a disabled one, while start() waits in starting_ until the component is
  // enabled and active.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (!component.awoken_) {
      component.awoken_ = true;
      component.awake();
      if (!component.started_) starting_.push_back(&component);
    }
    if (component.enabled_ && object.activeInHierarchy_) component.onEnable();
  }
}

// A delayed request is noted with its due time in scaled seconds, so it doesn't come due while the
// time scale is 0. An immediate one only marks the object and its children; they stay usable until
// the flush. The flag also makes a repeated request harmless.
void World::destroy(Object& object, float delay) {
  if (delay > 0) {
    timedDestroys_.push_back({Ref<Object>(object), time_.time + delay, time_.frameCount});
    return;
  }
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destructionPending_ = true;
  for (Object* child : object.children_) destroy(*child);
}

// The same component may be queued twice; the flush tells by removed_ that it has already been
// dealt with.
void World::destroy(Component& component) {
  componentRemovals_.push_back(Ref<Component>(component));
  destructionPending_ = true;
}

void World::keepAcrossLoads(Object& object) {
  // The mark goes on the root because a scene load looks only there, and it keeps the whole tree,
  // not just this object.
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

// Searches in creation order and returns the first match. Inactive objects and those marked for
// destruction are passed over, even before they are freed.
Object* World::find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroyRequested_ && object->name_ == name)
      return object.get();
  }
  return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroyRequested_ && object->tag_ == tag)
      return object.get();
  }
  return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> result;
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroyRequested_ && object->tag_ == tag)
      result.push_back(object.get());
  }
  return result;
}

// Unlike the finds, this includes inactive and marked objects. It is a snapshot: its pointers hold
// only until the next flush.
std::vector<Object*> World::objects() const {
  std::vector<Object*> result;
  result.reserve(objects_.size());
  for (const auto& object : objects_) result.push_back(object.get());
  return result;
}

template <class Hook>
void World::forEachRunning(const std::vector<Component*>& list, Hook hook) {
  // By index: hooks may create components (appended, not visited this pass); removals wait for
  // the end of the frame, so nothing shifts underneath.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    // Tested just before each hook, so a component that an earlier hook disabled, deactivated or
    // marked for destruction is skipped in this same pass. The started_ test keeps every hook
    // behind start().
    if (!component->started_ || !component->enabled_) continue;
    const Object& object = *component->object_;
    if (!object.activeInHierarchy_ || object.destroyRequested_) continue;
    hook(*component);
  }
}

void World::runStarts() {
  // A set-up may create objects whose own set-up then runs in the same pass.
  while (!starting_.empty()) {
    std::vector<Component*> pending;
    // start() may add to starting_, so the pass walks a list of its own that can't change
    // underneath it.
    pending.swap(starting_);
    bool progressed = false;
    for (Component* component : pending) {
      if (component->started_) continue;
      const Object& object = *component->object_;
      if (object.destroyRequested_) continue;
      if (!component->enabled_ || !object.activeInHierarchy_) {
        // Not ready yet, so it waits in the queue for a later call. Those marked for destruction
        // are left out above and not queued again.
        starting_.push_back(component);
        continue;
      }
      component->started_ = true;
      progressed = true;
      component->start();
    }
    // A pass that only put components back would repeat forever: with one disabled component
    // waiting, the first pass starts nothing and the loop ends here.
    if (!progressed) break;
  }
}

void World::frame(float unscaledSeconds) {
  if (frameObserver_) frameObserver_->frameBegins(*this, unscaledSeconds);
  // 1. The clock.
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaledSeconds;
  time_.deltaTime = unscaledSeconds * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += unscaledSeconds;

  // 2. Set-up of components that became active since the last frame.
  runStarts();

  // 3. Fixed steps, each followed by contacts and the routines waiting for a fixed step.
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; the next such frame
  // has 0.06 and runs three. A step length of zero or less runs none, where it would otherwise
  // never use up the time.
  while (fixedAccumulator_ + kTimeSlack >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
    // With the default limit of 8, a frame of 0.5 seconds runs eight steps of 0.02, and the
    // remaining 0.34 is thrown away instead of carried into the next frame.
    if (steps == time_.maxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    ++time_.fixedStepCount;
    // Code run inside the step reads the step's length from deltaTime. The frame's own value is
    // put back afterwards, before any start() or update().
    const float frameDelta = time_.deltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.inFixedStep = true;
    forEachRunning(fixedList_, [](Component& c) { c.fixedUpdate(); });
    contacts_.step();
    scheduler_.afterFixedStep();
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
    // Components created during this step are started before the next one, so they can take part
    // in it.
    runStarts();
  }

  // 4. Per-frame steps.
  runStarts();
  forEachRunning(updateList_, [](Component& c) { c.update(); });

  // 5. Routines waiting a frame or seconds, then due delayed calls and timed destruction.
  scheduler_.afterUpdate();
  for (std::size_t i = 0; i < timedDestroys_.size(); ++i) {
    const TimedDestroy entry = timedDestroys_[i];
    // The frame test keeps a delayed destruction out of the frame that asked for it, however short
    // the delay.
    if (time_.frameCount > entry.requestFrame && time_.time + kTimeSlack >= entry.due) {
      if (Object* object = entry.object.get()) destroy(*object);
      // An empty reference marks the entry as spent. The erase below then drops it along with
      // entries whose object has gone by other means.
      timedDestroys_[i].object.reset();
    }
  }
  timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                      [](const TimedDestroy& t) { return !t.object; }),
                       timedDestroys_.end());

  // 6. Late steps, after the frame's movement.
  forEachRunning(lateList_, [](Component& c) { c.lateUpdate(); });

  // 7. Drawing (the window's renderer).
  if (drawHook_) drawHook_(*this);

  // 8. Overlay passes: each records the labels it draws.
  overlay_.beginPass();
  forEachRunning(overlayList_, [this](Component& c) { c.onOverlay(overlay_); });

  // 9. Routines waiting for the end of the frame.
  scheduler_.endOfFrame();

  // 10. Deferred destruction, then a requested scene load.
  flushDestruction();
  scheduler_.sweep();
  // A scene asked for by a hook in this frame is built here, when no component list is being
  // walked any more.
  loadRequestedScene();

  input_.endFrame();
  if (frameObserver_) frameObserver_->frameEnded(*this);
}

// Works in two stages: first the onDestroy() hooks, while every object still exists and can be
// reached, then the purge of the lists and the freeing.
void World::flushDestruction() {
  if (!destructionPending_) return;
  // Destruction hooks may ask for more destruction; run them until nothing new is asked.
  std::vector<Component*> removedComponents;
  while (destructionPending_) {
    // Cleared before the scan, so a request made by a hook sets it again and brings another round.
    destructionPending_ = false;
    for (std::size_t i = 0; i < componentRemovals_.size(); ++i) {
      Component* component = componentRemovals_[i].get();
      if (!component || component->removed_) continue;
      // Set before the hook runs, so neither a duplicate request nor a later round calls
      // onDestroy() twice. A component that never woke gets no onDestroy().
      component->removed_ = true;
      if (component->awoken_) component->onDestroy();
      removedComponents.push_back(component);
    }
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      Object& object = *objects_[i];
      if (!object.destroyRequested_ || object.destroyHooksRun_) continue;
      object.destroyHooksRun_ = true;
      for (std::size_t c = 0; c < object.components_.size(); ++c) {
        Component& component = *object.components_[c];
        if (component.awoken_ && !component.removed_) component.onDestroy();
      }
    }
    for (std::size_t i = 0; i < templates_.size(); ++i) {
      // Templates are only marked as handled; no onDestroy() is called on their components here.
      if (templates_[i]->destroyRequested_) templates_[i]->destroyHooksRun_ = true;
    }
  }
  componentRemovals_.clear();

  // The test reads both the component and its object, so all lists must be purged while both are
  // still alive.
  auto gone = [](const Component* c) { return c->removed_ || c->object_->destroyRequested_; };
  for (auto* list : {&components_, &fixedList_, &updateList_, &lateList_, &overlayList_})
    list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
  starting_.erase(std::remove_if(starting_.begin(), starting_.end(), gone), starting_.end());
  for (Component* component : removedComponents) {
    auto& owned = component->object_->components_;
    owned.erase(std::remove_if(owned.begin(), owned.end(),
                               [component](const auto& c) { return c.get() == component; }),
                owned.end());
  }

  // Surviving parents lose their pointer to a child before anything is freed. A parent that is
  // going too needs no unlinking, and all parent pointers are still good because the erase comes
  // after the loop.
  auto detach = [](std::vector<std::unique_ptr<Object>>& list) -> std::int64_t {
    for (const auto& object : list) {
      if (!object->destroyRequested_) continue;
      Object* parent = object->parent_;
      if (parent && !parent->destroyRequested_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object.get()), siblings.end());
      }
    }
    const auto before = static_cast<std::int64_t>(list.size());
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const auto& object) { return object->destroyRequested_; }),
               list.end());
    return before - static_cast<std::int64_t>(list.size());
  };
  // Only live objects are counted, to match created_, which templates don't raise either.
  destroyed_ += detach(objects_);
  detach(templates_);
}

// Loads at once rather than at the end of the frame: objects not kept across loads are freed
// before it returns, so a caller must not use pointers to them afterwards. An index that is
// refused changes nothing and gives false.
bool World::loadScene(int index) {
  if (!scenes_.load(index)) return false;
  loadRequestedScene();
  return true;
}

bool World::loadScene(std::string_view name) {
  if (!scenes_.load(name)) return false;
  loadRequestedScene();
  return true;
}

void World::loadRequestedScene() {
  const Scenes::Entry* entry = scenes_.takeRequest();
  if (!entry) return;
  for (const auto& object : objects_) {
    const Object* root = object.get();
    while (root->parent_) root = root->parent_;
    if (!root->persistent_) destroy(*object);
  }
  for (const auto& object : templates_) {
    if (!object->persistent_) destroy(*object);
  }
  flushDestruction();
  scheduler_.sweep();

  // Survivors keep their places at the front of the list, so waking starts from here and leaves
  // them alone.
  const std::size_t firstNew = objects_.size();
  building_ = true;
  entry->build(*this);
  building_ = false;
  // Every object of the scene exists before any of them wakes.
  for (std::size_t i = firstNew; i < objects_.size(); ++i) {
    if (objects_[i]->activeInHierarchy_) wake(*objects_[i]);
  }
  // Noted only after the awake() hooks have run; start() still waits for the next runStarts.
  scenes_.loaded(*entry);
}

void World::resizeScreen(int width, int height) {
  OutsideAction action;
  action.kind = OutsideAction::Kind::Resize;
  action.width = width;
  action.height = height;
  OutsideScope outside(*this, action);
  // Stored before the hooks run, so onScreenResize() reads the new size.
  input_.screenWidth = width;
  input_.screenHeight = height;
  forEachRunning(components_, [](Component& c) { c.onScreenResize(); });
}

void World::quitApplication() {
  // Goes over components_ rather than a phase list, so components without any phase hear it too,
  // provided they have started and are enabled and active. The hooks run before the application is
  // told to quit.
  forEachRunning(components_, [](Component& c) { c.onApplicationQuit(); });
  application_.quit();
}

}  // namespace vx
