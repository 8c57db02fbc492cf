#include "content/steering_button.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

Player* SteeringButton::steered() {
  if (!ship) {
    if (vx::Object* found = world().findWithTag("Player")) ship = found->get<Player>();
  }
  return ship.get();
}

// Written every frame while held, because the ship zeroes its input during a pause and must
// steer again the moment the run resumes under a finger that never lifted.
void SteeringButton::update() {
  if (!held_) return;
  if (Player* player = steered()) player->inputX = direction;
}

void SteeringButton::onPointerDown() {
  held_ = true;
  update();
}

void SteeringButton::onPointerUp() {
  if (!held_) return;
  held_ = false;
  if (Player* player = steered(); player && player->inputX == direction) player->inputX = 0;
}

// Hidden under a finger (pause, death): the release never comes, so let go now.
void SteeringButton::onDisable() { onPointerUp(); }

void SteeringButton::describe(vx::TypeBuilder<SteeringButton>& t) {
  t.name("SteeringButton")
      .field("direction", &SteeringButton::direction)
      .field("ship", &SteeringButton::ship);
}

}  // namespace game
