/*
 * Flags and pending triggers are maps keyed by name, beside a capped list of firings that
 * resetting a trigger leaves as it was.
 */
#include "platform/animator.h"

namespace vx {

void Animator::setBool(std::string_view name, bool value) {
  flags_.insert_or_assign(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
  auto found = flags_.find(name);
  return found != flags_.end() && found->second;
}

void Animator::setTrigger(std::string_view name) {
  pending_.insert_or_assign(std::string(name), true);
  // Room is made before the append, so the list never passes 64 entries: the 65th firing pushes
  // out the first. Firing a trigger that is already pending adds an entry here but none to the
  // map.
  if (fired_.size() == kTriggerHistory) fired_.erase(fired_.begin());
  fired_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) { pending_.erase(std::string(name)); }

bool Animator::triggerPending(std::string_view name) const { return pending_.count(name) > 0; }

void Animator::describe(TypeBuilder<Animator>& t) {
  t.name("Animator")
      .op("GetBool", &Animator::GetBool)
      .op("SetBool", &Animator::SetBool)
      .op("SetTrigger", &Animator::SetTrigger)
      .op("lastTrigger", &Animator::lastTrigger);
}

}  // namespace vx
