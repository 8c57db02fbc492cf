// The engine instance: it owns the scene objects and every service (time, input, settings, sound,
// contacts, routines, scenes) and runs the frame. The frame's order is written once, in frame().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_fill.h"
#include "platform/application.h"
#include "platform/component_types.h"
#include "platform/contacts.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/overlay.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/scheduler.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/time.h"

namespace vx {

struct WorldOptions {
  std::uint64_t seed = 1;
  std::unique_ptr<SettingsStore> settings;  // in memory when empty
};

class World;

// Hears every frame begin, with its input as the game will see it, and end (a replay's recorder
// or checker).
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  virtual void frameBegins(World& world, float unscaledSeconds) = 0;
  virtual void frameEnded(World& world) = 0;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Objects. A new object is active and sits at the origin.
  Object& create(std::string name, Object* parent = nullptr);
  // A stored prototype: it never runs, never touches and is never found by the lookups; it is
  // the original that instantiate() copies.
  Object& createTemplate(std::string name);
  // The first stored template of that name (the console's `spawn`), or nullptr.
  const Object* findTemplate(std::string_view name) const;
  // Copies `original` (a template or any object) with its children and components. The copy is
  // named after the original with "(Clone)" (its children keep their names); references that the
  // original's registered fields hold to its own parts point to the copy's parts.
  Object& instantiate(const Object& original, Vec3 position, Quat rotation,
                      Object* parent = nullptr);
  Object& instantiate(const Object& original);
  // Destroys at the end of this frame, or `delay` seconds of scaled time from now.
  void destroy(Object& object, float delay = 0);
  // Removes a component at the end of this frame.
  void destroy(Component& component);
  // Keeps the object (a root) through scene loads.
  void keepAcrossLoads(Object& object);

  // Lookups over live, active objects in creation order.
  Object* find(std::string_view name) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const {
    for (Component* component : components_) {
      if (!component->object().activeInHierarchy() || component->object().destroyRequested())
        continue;
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> result;
    for (Component* component : components_) {
      if (!component->object().activeInHierarchy() || component->object().destroyRequested())
        continue;
      if (auto* match = dynamic_cast<T*>(component)) result.push_back(match);
    }
    return result;
  }
  // Every live object, active or not (templates excluded), in creation order.
  std::vector<Object*> objects() const;
  std::size_t objectCount() const { return objects_.size(); }
  std::int64_t objectsCreated() const { return created_; }
  std::int64_t objectsDestroyed() const { return destroyed_; }

  // One frame of `unscaledSeconds` real time.
  void frame(float unscaledSeconds);
  // Called in the frame's drawing phase (the window's renderer); headless runs leave it empty.
  void setDrawHook(std::function<void(World&)> hook) { drawHook_ = std::move(hook); }
  void setFrameObserver(FrameObserver* observer) { frameObserver_ = observer; }
  // Loads a registered scene now (at start-up; during a frame ask scenes().load instead).
  bool loadScene(int index);
  bool loadScene(std::string_view name);
  // Tells every component that the screen changed size.
  void resizeScreen(int width, int height);
  // Tells every component that the application is quitting.
  void quitApplication();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  SettingsStore& settings() { return *settings_; }
  const SettingsStore& settings() const { return *settings_; }
  Sound& sound() { return sound_; }
  Haptics& haptics() { return haptics_; }
  Overlay& overlay() { return overlay_; }
  Contacts& contacts() { return contacts_; }
  Scheduler& scheduler() { return scheduler_; }
  Scenes& scenes() { return scenes_; }
  ComponentTypes& componentTypes() { return componentTypes_; }
  const ComponentTypes& componentTypes() const { return componentTypes_; }
  Application& application() { return application_; }
  // What the front end asks of the advertising network; set before the first scene loads.
  ads::FillRules& adFill() { return adFill_; }

 private:
  friend class Object;
  friend class Component;

  Object& adopt(std::unique_ptr<Object> object);
  void registerComponent(Component& component);
  void wake(Object& object);
  void runStarts();
  template <class Hook>
  void forEachRunning(const std::vector<Component*>& list, Hook hook);
  void enlist(Component& component);
  std::vector<Component*>& phaseList(Phase phase);
  void destroyNow(Object& object);
  void flushDestruction();
  void loadRequestedScene();

  Time time_;
  Input input_;
  Log log_;
  Random random_;
  std::unique_ptr<SettingsStore> settings_;
  Sound sound_;
  Haptics haptics_;
  Overlay overlay_;
  Scheduler scheduler_{time_};
  Contacts contacts_;
  Scenes scenes_;
  ComponentTypes componentTypes_;
  Application application_;
  ads::FillRules adFill_;
  std::function<void(World&)> drawHook_;
  FrameObserver* frameObserver_ = nullptr;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Object>> templates_;
  std::vector<Component*> components_;  // live components of live objects, in creation order
  std::vector<Component*> starting_;    // components awaiting their set-up
  // The live components that override each per-frame hook, in creation order.
  std::vector<Component*> fixedList_, updateList_, lateList_, overlayList_;
  struct TimedDestroy {
    Ref<Object> object;
    double due;
    std::int64_t requestFrame;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Ref<Component>> componentRemovals_;
  bool destructionPending_ = false;
  bool building_ = false;  // a scene is being built: objects wake when it is complete
  double fixedAccumulator_ = 0;
  std::int64_t created_ = 0;
  std::int64_t destroyed_ = 0;
};

}  // namespace vx
