// Places a widget one way on a portrait screen and another on a landscape one, whenever it shows
// and whenever the screen changes shape: the anchor, pivot and offset of its own UiRect, its size
// where one is given, and whether it fills its parent.
#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class OrientationLayout : public vx::Behaviour<OrientationLayout> {
 public:
  struct Placing {
    vx::Vec2 anchor{0.5f, 0.5f};
    vx::Vec2 pivot{0.5f, 0.5f};
    vx::Vec2 offset{0, 0};
    vx::Vec2 size{0, 0};   // the rectangle's size too, unless zero
    bool stretch = false;  // fills its parent instead, as a panel does
  };
  Placing portrait;
  Placing landscape;

  bool isLandscape() const;

  void start() override;
  void onEnable() override;
  void onScreenResize() override;
  static void describe(vx::TypeBuilder<OrientationLayout>& t);

 private:
  void apply();
};

}  // namespace game
