// Gives a label one font size upright and another on a screen on its side, whenever it shows and
// whenever the screen changes shape: the turned reference screen is as tall as the upright one is
// wide, so a line small but readable upright can fall under the smallest size a phone on its side
// should show.
#pragma once

#include "platform/behaviour.h"

namespace game {

class TurnedTextSize : public vx::Behaviour<TurnedTextSize> {
 public:
  int upright = 48;    // reference pixels
  int onItsSide = 48;  // reference pixels

  void start() override;
  void onEnable() override;
  void onScreenResize() override;
  static void describe(vx::TypeBuilder<TurnedTextSize>& t);

 private:
  void apply();
};

}  // namespace game
