/*
 * Keeps the held keys, and notes each real change in the pressed or released set until endFrame
 * empties both. Components must therefore read keyDown and keyUp before endFrame runs. The masks
 * carry the same three sets as bits, and one table serves both the key names and the decoding of
 * masks.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vx {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 20> kKeyNames{{
    {Key::LeftControl, "LeftControl"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Enter, "Enter"},
    {Key::LeftArrow, "LeftArrow"},
    {Key::RightArrow, "RightArrow"},
    {Key::UpArrow, "UpArrow"},
    {Key::DownArrow, "DownArrow"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::D, "D"},
    {Key::F, "F"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::S, "S"},
    {Key::W, "W"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::P, "P"},
}};
}  // namespace

std::string_view keyName(Key key) {
  for (const auto& [k, name] : kKeyNames) {
    if (k == key) return name;
  }
  return "?";
}

// The match is exact, including case; when it fails, key keeps its old value.
bool parseKey(std::string_view name, Key& key) {
  for (const auto& [k, keyText] : kKeyNames) {
    if (keyText == name) {
      key = k;
      return true;
    }
  }
  return false;
}

float Input::axis(std::string_view name) const {
  auto found = axes_.find(name);
  return found == axes_.end() ? 0.0f : found->second;
}

void Input::setAxis(std::string_view name, float value) {
  axes_.insert_or_assign(std::string(name), std::clamp(value, -1.0f, 1.0f));
}

void Input::press(Key k) {
  // Pressing a key that is already held inserts nothing, so a repeat does not count as a new
  // keyDown.
  if (held_.insert(k).second) pressed_.insert(k);
}

void Input::release(Key k) {
  if (held_.erase(k) > 0) released_.insert(k);
}

std::uint32_t Input::maskOf(const std::set<Key>& keys) {
  std::uint32_t mask = 0;
  // A key's bit is its enum value: Space is 3 and gives 8. The 20 keys, 0 to 19, fit in 32 bits,
  // but reordering the enum changes what a stored mask means.
  for (Key k : keys) mask |= 1u << static_cast<unsigned>(k);
  return mask;
}

void Input::restoreKeys(std::uint32_t held, std::uint32_t pressed, std::uint32_t released) {
  std::set<Key>* sets[] = {&held_, &pressed_, &released_};
  const std::uint32_t masks[] = {held, pressed, released};
  for (int i = 0; i < 3; ++i) {
    sets[i]->clear();
    // Going through the table drops bits that belong to no key.
    for (const auto& [k, name] : kKeyNames) {
      if (masks[i] & (1u << static_cast<unsigned>(k))) sets[i]->insert(k);
    }
  }
}

void Input::endFrame() {
  pressed_.clear();
  released_.clear();
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const Touch& t) {
                                 return t.phase == TouchPhase::Ended ||
                                        t.phase == TouchPhase::Canceled;
                               }),
                touches.end());
  // A touch that stays down reads Stationary until its phase is written again.
  for (Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
      touch.phase = TouchPhase::Stationary;
  }
}

}  // namespace vx
