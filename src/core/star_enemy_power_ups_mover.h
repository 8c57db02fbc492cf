// The track mover: everything that comes down the track toward the ship carries it. It picks a
// lifetime from the object's name and tag, and each frame moves the object by the rules it meets,
// faster the longer the object has existed.
#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class Player;

class StarEnemyPowerUpsMover : public vx::Behaviour<StarEnemyPowerUpsMover> {
 public:
  vx::Vec3 pos{0, 0, 0};  // where the object is put just before a collision removes it
  vx::Ref<vx::Object> player_go;
  float speed = 0;  // units per second of scaled time
  float lifetime = 40;
  std::int32_t Rotations = 0;  // spin axis: 0 left, 1 right, 2 up, 3 down, 4 forward, 5 back
  bool stop = false;           // the acceleration has ended

  vx::Routine SpeedChanging();
  void RotationSimulator();

  void start() override;
  void update() override;
  void onCollisionEnter(vx::Collider& other) override;
  static void describe(vx::TypeBuilder<StarEnemyPowerUpsMover>& t);

 private:
  void CheckNamesAssignBehaviour();
  void RotationFunction();
  void PowerUps();
  void Barrier();
  void Stars();
  void ModelMover();
  void JetIslandsMover();
  void FlareStarMovement();
  void MissileMovement();
  void planetXMovement();
  void BlackHoleMovemenets();

  Player* ship() const;
  void removeAfter(float seconds);
  float step() const;  // this frame's travel at the current speed
};

}  // namespace game
