/*
 * Turns a missile's contact with an enemy into a burst, a sound, the removal of both and a report
 * to the score keeper. start() records where the missile began and finds its audio source and the
 * manager; onTriggerEnter() measures the hit against that record, so it relies on start() having
 * run.
 */
#include "core/missile_contact.h"

#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void MissileContact::start() {
  Player = object();
  playerPosition = transform().position();
  GameManager = world().findWithTag("ManagerUI");
  source = object().get<vx::AudioSource>();
}

void MissileContact::onTriggerEnter(vx::Collider& other) {
  vx::Object& enemy = other.object();
  if (!enemy.compareTag("Enemy")) return;
  const vx::Vec3 hitAt = enemy.transform().position();
  if (Explosion) {
    Explosion->setActive(true);
    world().instantiate(*Explosion, hitAt, vx::identityRotation());
  }
  world().destroy(enemy);
  world().destroy(object());
  if (source) source->playOneShot(Blast, world().random().range(0.7f, 1.0f));
  // Only z counts, measured from the launch point: launched at z 35 and hitting at z 435.7 gives
  // 400.7, and the cast below drops the fraction to report 400.
  distance = hitAt.z - playerPosition.z;
  myDistance = static_cast<std::int32_t>(distance);
  if (GameManager) {
    if (auto* manager = GameManager->get<UIManager>()) manager->updateKillScore(myDistance, false);
  }
}

void MissileContact::describe(vx::TypeBuilder<MissileContact>& t) {
  t.name("MissileContact")
      .field("distance", &MissileContact::distance)
      .field("myDistance", &MissileContact::myDistance)
      .field("Explosion", &MissileContact::Explosion)
      .field("source", &MissileContact::source)
      .field("Player", &MissileContact::Player)
      .field("playerPosition", &MissileContact::playerPosition)
      .field("GameManager", &MissileContact::GameManager);
}

}  // namespace game
