// Says why a press did nothing, for a moment, just under the button: it is locked, or the stars
// do not cover its price (a purchase needs more stars than it costs). The press itself goes on
// to do what it always did, which for such a button is nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/behaviour.h"

namespace vx {
class Text;
}

namespace game {

// The one short label that every refused press shows; it hides itself again.
class RefusalNote : public vx::Behaviour<RefusalNote> {
 public:
  vx::Ref<vx::Text> text;  // (scene) on this object
  float seconds = 1.6f;    // of real time, so a paused run's buttons can say it too

  // Shows `words` under the widget `near`, or above it, wherever it covers no other button; over
  // `near` itself when both would. It goes as soon as `near` leaves the screen.
  void say(const std::string& words, const vx::Object& near);
  void update() override;
  static void describe(vx::TypeBuilder<RefusalNote>& t);

 private:
  float left_ = 0;
  vx::Ref<const vx::Object> near_;
  // The screens beside the one `near` stands on, and whether each was up when the note came.
  std::vector<std::pair<vx::Ref<const vx::Object>, bool>> screens_;
};

// On a button that can refuse a press.
class PressRefusal : public vx::Behaviour<PressRefusal> {
 public:
  vx::Ref<RefusalNote> note;
  std::string lockedText;  // said while the button cannot be pressed; nothing when empty
  std::string poorText = "Not enough stars";
  // The price of what the press buys, when it buys something (read as it is pressed).
  std::function<std::int32_t()> price;
  // Whether nothing is left to buy though the game leaves the button pressable (an upgrade at its
  // top level); said as `lockedText`.
  std::function<bool()> soldOut;
  // Off where the screen's own words already say the stars fall short (an upgrade's price).
  bool notesPoor = true;

  // The reason a press now would be refused, or empty when it would not be.
  std::string reason() const;
  void onPointerDown() override;
  static void describe(vx::TypeBuilder<PressRefusal>& t);
};

}  // namespace game
