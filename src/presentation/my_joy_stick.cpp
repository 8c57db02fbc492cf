// The ramped steering button.
#include "presentation/my_joy_stick.h"

#include <algorithm>
#include <string>

#include "core/player.h"
#include "platform/object.h"
#include "platform/value.h"
#include "platform/world.h"

namespace game {

void MyJoyStick::start() { go = world().find("Player"); }

// The button's own name says which way it leans: "Left", or anything else for right.
void MyJoyStick::onPointerDown() {
  if (magnitude < -1 || magnitude > 1) return;
  if (object().name() == "Left") {
    Left = true;
  } else {
    Right = true;
  }
  i += 1;
  world().log().debug(vx::formatFloat(magnitude));
  world().log().debug(std::to_string(i));
}

void MyJoyStick::onPointerUp() {
  Left = false;
  Right = false;
}

// Written every step, held or not, so the ship keeps the last lean after a release.
void MyJoyStick::lateUpdate() {
  if (Left) {
    magnitude = std::max(magnitude - kRamp, -1.0f);
  } else if (Right) {
    magnitude = std::min(magnitude + kRamp, 1.0f);
  }
  if (!go) return;
  if (Player* ship = go->get<Player>()) ship->inputX = magnitude;
}

void MyJoyStick::describe(vx::TypeBuilder<MyJoyStick>& t) {
  t.name("MyJoyStick")
      .field("go", &MyJoyStick::go)
      .field("MoveButtons", &MyJoyStick::MoveButtons)
      .field("magnitude", &MyJoyStick::magnitude)
      .field("i", &MyJoyStick::i)
      .field("Left", &MyJoyStick::Left)
      .field("Right", &MyJoyStick::Right);
}

}  // namespace game
