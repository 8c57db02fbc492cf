// A test component for templates: every copy that comes alive notes its name, the time and
// where it appeared, so a test can read back what a spawner sent and when.
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game::testing {

struct Sighting {
  std::string name;
  double time;
  vx::Vec3 at;
  vx::Quat rotation;
};

class SpawnLog : public vx::Behaviour<SpawnLog> {
 public:
  std::vector<Sighting>* sightings = nullptr;

  void awake() override {
    if (sightings) {
      sightings->push_back(
          {object().name(), world().time().time, transform().position(), transform().rotation()});
    }
  }
  static void describe(vx::TypeBuilder<SpawnLog>& t) { t.name("SpawnLog"); }
};

// A logged template: a child of `parent` (switched off when asked) or a stored template.
inline vx::Object& loggedTemplate(vx::World& world, const std::string& name,
                                  std::vector<Sighting>& sightings, vx::Object* parent = nullptr,
                                  bool switchedOff = false) {
  vx::Object& made = parent ? world.create(name, parent) : world.createTemplate(name);
  if (switchedOff) made.setActive(false);
  made.add<SpawnLog>().sightings = &sightings;
  return made;
}

}  // namespace game::testing
