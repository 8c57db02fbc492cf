// An animation controller as data: boolean flags and triggers that the game sets and tests (and
// the renderer may read) without any animation clips.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"

namespace vx {

class Animator : public Behaviour<Animator> {
 public:
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  // Triggers fired and not yet consumed or reset.
  bool triggerPending(std::string_view name) const;
  // The triggers fired lately, oldest first (for tests and the console). Only the last
  // kTriggerHistory are kept: some controllers are fired every step for as long as they live.
  static constexpr std::size_t kTriggerHistory = 64;
  const std::vector<std::string>& firedTriggers() const { return fired_; }
  // The last trigger fired, or "" if none.
  std::string lastTrigger() const { return fired_.empty() ? std::string() : fired_.back(); }

  // Console forms.
  bool GetBool(std::string name) { return getBool(name); }
  void SetBool(std::string name, bool value) { setBool(name, value); }
  void SetTrigger(std::string name) { setTrigger(name); }
  static void describe(TypeBuilder<Animator>& t);

 private:
  std::map<std::string, bool, std::less<>> flags_;
  std::map<std::string, bool, std::less<>> pending_;
  std::vector<std::string> fired_;
};

}  // namespace vx
