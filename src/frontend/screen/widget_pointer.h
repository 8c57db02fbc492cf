// The mouse (or a finger) on the interface: pointer down on the widget under it, pointer up on
// the same widget when it lets go, and a click when it lets go still over it; in between, the
// held widget hears where the pointer is (a slider follows it). A press lands on
// the topmost widget at the point and goes to the nearest interactive one among it and its
// parents, so a label inside a button presses the button and a panel shields what lies under it.
#pragma once

#include <glm/glm.hpp>

#include "platform/ref.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace vx::screen {

class WidgetPointer {
 public:
  // `at` in screen pixels from the top left; `screen` the framebuffer size.
  void update(vx::World& world, glm::vec2 at, bool pressed, bool released, glm::vec2 screen);

  const vx::Object* hovered() const { return hovered_.get(); }
  const vx::Object* held() const { return held_.get(); }
  // The interactive widget at the point, or nullptr.
  static vx::Object* target(const vx::World& world, glm::vec2 at, glm::vec2 screen);

 private:
  vx::Ref<vx::Object> hovered_;
  vx::Ref<vx::Object> held_;
};

}  // namespace vx::screen
