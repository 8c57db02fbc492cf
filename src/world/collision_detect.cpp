/*
 * A solid hit always ends the projectile, whereas a trigger contact matters only to one marked
 * isEnemyRocket.
 */
#include "world/collision_detect.h"

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void collisionDetect::onCollisionEnter(vx::Collider& other) {
  // The blast is optional; without one the projectile just disappears.
  if (blast) world().instantiate(*blast, transform().position(), transform().rotation());
  if (isEnemyRocket && other.object().compareTag("Enemy")) world().destroy(other.object());
  world().destroy(object());
}

void collisionDetect::onTriggerEnter(vx::Collider& other) {
  if (!isEnemyRocket) return;
  // Here the blast appears at the volume's position, not the rocket's, and the volume itself is
  // left standing.
  if (blast) world().instantiate(*blast, other.transform().position(), transform().rotation());
  world().destroy(object());
}

void collisionDetect::describe(vx::TypeBuilder<collisionDetect>& t) {
  t.name("collisionDetect")
      .field("isEnemyRocket", &collisionDetect::isEnemyRocket)
      .field("blast", &collisionDetect::blast);
}

}  // namespace game
