// The welcome text on the main menu, typed out a word at a time with a blinking cursor, ending on
// the welcome, the terms and the login request.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace game {

class LoginText : public vx::Behaviour<LoginText> {
 public:
  vx::Ref<vx::Text> text;  // (scene) the widget it types into
  std::int32_t i = 0;      // 1 once the text is fully typed

  void start() override;
  vx::Routine Login();
  static void describe(vx::TypeBuilder<LoginText>& t);
};

}  // namespace game
