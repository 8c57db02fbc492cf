// The hit handler of the ship's missiles: on meeting an enemy it bursts, removes both and
// reports how far beyond its launch point the hit was, for the destruction score.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/sound.h"

namespace game {

class MissileContact : public vx::Behaviour<MissileContact> {
 public:
  float distance = 0;
  std::int32_t myDistance = 0;
  vx::Ref<vx::Object> Explosion;  // (scene) template of the burst
  vx::AudioClip Blast;            // (scene) the burst's sound
  vx::Ref<vx::AudioSource> source;
  vx::Ref<vx::Object> Player;  // the projectile's own object, whose position it keeps
  vx::Vec3 playerPosition{0, 0, 0};
  vx::Ref<vx::Object> GameManager;

  void start() override;
  void onTriggerEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<MissileContact>& t);
};

}  // namespace game
