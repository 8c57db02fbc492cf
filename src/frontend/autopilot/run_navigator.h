// Takes the autopilot through the game's flow the way a player taps through it: a galaxy from
// the menu, the control choice, a revive when it can pay for one and a restart when it cannot,
// and back to the galaxy map after a cleared galaxy to play the next one.
#pragma once

#include "content/run_start.h"
#include "platform/ref.h"

namespace vx {
class World;
}

namespace game {

class UIManager;

class RunNavigator {
 public:
  struct Choices {
    Controls controls = Controls::Tilt;
    float menuDelay = 1.0f;     // seconds a screen stays up before its button is pressed
    float reviveDelay = 3.0f;   // seconds after a death; 0 leaves the ship dead
    float clearedDelay = 4.0f;  // seconds the level-cleared panel stays up
  };

  struct Counts {
    int revives = 0;
    int restarts = 0;
    int galaxiesCleared = 0;
  };

  RunNavigator(vx::World& world, Choices choices) : world_(world), choices_(choices) {}

  // Call before each frame: presses at most one button.
  void drive();
  const Counts& counts() const { return counts_; }
  Choices& choices() { return choices_; }

 private:
  enum class Screen { None, Menu, ControlChoice, Loading, Running, Dead, Cleared };
  Screen look(const UIManager& ui) const;
  bool due(float delay) const;

  vx::World& world_;
  Choices choices_;
  Counts counts_;
  vx::Ref<UIManager> ui_;  // a different manager means the scene was loaded again
  Screen screen_ = Screen::None;
  double since_ = 0;      // unscaled time the current screen came up
  bool pressed_ = false;  // a button was pressed on the current screen
};

}  // namespace game
