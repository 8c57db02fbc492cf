// The hold buttons that slide the ship.
#include "presentation/left_right_button.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void LeftRightButton::start() { Player = world().find("Player"); }

// A press of one button lets go of the other, so the latest press wins.
void LeftRightButton::LeftButtonPointerDown() {
  left = true;
  right = false;
}

void LeftRightButton::LeftButtonPointerUp() {
  left = false;
  right = false;
}

void LeftRightButton::RightButtonDown() {
  left = false;
  right = true;
}

void LeftRightButton::RightButtonUp() {
  left = false;
  right = false;
}

void LeftRightButton::update() {
  if ((!left && !right) || !Player) return;
  const float direction = left ? -1.0f : 1.0f;
  if (game::Player* ship = Player->get<game::Player>(); ship && !ship->isInSlowDown)
    ship->Animate(direction);
  // The ship's own clamp keeps the slide on the track.
  Player->transform().translate(vx::kRight * (direction * Speed));
}

void LeftRightButton::describe(vx::TypeBuilder<LeftRightButton>& t) {
  t.name("LeftRightButton")
      .field("Player", &LeftRightButton::Player)
      .field("rotation", &LeftRightButton::rotation)
      .field("left", &LeftRightButton::left)
      .field("right", &LeftRightButton::right)
      .field("input", &LeftRightButton::input)
      .field("Speed", &LeftRightButton::Speed)
      .op("LeftButtonPointerDown", &LeftRightButton::LeftButtonPointerDown)
      .op("LeftButtonPointerUp", &LeftRightButton::LeftButtonPointerUp)
      .op("RightButtonDown", &LeftRightButton::RightButtonDown)
      .op("RightButtonUp", &LeftRightButton::RightButtonUp);
}

}  // namespace game
