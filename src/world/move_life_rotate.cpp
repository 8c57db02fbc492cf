/*
 * Each late update moves the object down the track in world space, turns it if asked, and removes
 * it once its z leaves the allowed range. Movement waits until the ship has been found and stops
 * while the ship is dead.
 */
#include "world/move_life_rotate.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kTumble = 5;  // degrees per second
constexpr float kNearest = -200;
constexpr float kFarthest = 2000;
}  // namespace

void MoveLifeRotate::start() {
  if (Rotate) Rotations = world().random().range(0, 3);
}

void MoveLifeRotate::lateUpdate() {
  if (!Player) {
    Player = world().findWithTag("Player");
    // Nothing else runs in the frame that looks for the ship, so without one the object neither
    // moves nor is removed.
    return;
  }
  const game::Player* ship = Player->get<game::Player>();
  if (!ship || !ship->dead) {
    const float dt = world().time().deltaTime;
    if (isEnemyDroid) {
      droidMovement();
    } else {
      // World space keeps the path straight even as the tumble turns the object's own axes.
      transform().translate({0, 0, -speed * dt}, vx::Space::World);
    }
    if (Rotate) {
      static const vx::Vec3 kAxes[] = {-vx::kRight, vx::kUp, vx::kForward};
      if (Rotations >= 0 && Rotations < 3) {
        transform().rotateAbout(kAxes[Rotations], kTumble * dt);
      }
    }
  }
  // This check stands outside the test for a dead ship, so it applies to halted objects too.
  const float z = transform().position().z;
  if (z < kNearest || z > kFarthest) world().destroy(object());
}

void MoveLifeRotate::droidMovement() {
  const float dt = world().time().deltaTime;
  transform().translate({0, 0, -speed * dt}, vx::Space::World);
  const float x = transform().position().x;
  // DroidMin is given as a positive distance: with DroidMax 30 and DroidMin 20 the droid turns at
  // 30 and -20. Between the limits it keeps its heading.
  if (x >= static_cast<float>(DroidMax)) {
    moveleft = false;
  } else if (x <= -static_cast<float>(DroidMin)) {
    moveleft = true;
  }
  // Sideways speed is half the forward speed, so 100 down the track goes with 50 across.
  const float sideways = (moveleft ? 1.0f : -1.0f) * speed / 2 * dt;
  transform().translate({sideways, 0, 0}, vx::Space::World);
}

void MoveLifeRotate::describe(vx::TypeBuilder<MoveLifeRotate>& t) {
  t.name("MoveLifeRotate")
      .field("speed", &MoveLifeRotate::speed)
      .field("Rotate", &MoveLifeRotate::Rotate)
      .field("isEnemyDroid", &MoveLifeRotate::isEnemyDroid)
      .field("DroidMax", &MoveLifeRotate::DroidMax)
      .field("DroidMin", &MoveLifeRotate::DroidMin);
}

}  // namespace game
