// A label that always tells the state of a switch: it reads a boolean field of another component
// by its registered name after every frame's steps and writes one of two texts.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class ToggleText : public vx::Behaviour<ToggleText> {
 public:
  vx::Ref<vx::Component> target;  // (scene) the switch's component
  std::string field;              // its boolean field
  bool inverted = false;          // the field means "off" when true
  std::string onText;
  std::string offText;
  vx::Ref<vx::Text> text;  // the own object's text, taken at set-up when left empty

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ToggleText>& t);
};

}  // namespace game
