// The main camera's controller: it slides sideways after the ship with smoothing at a fixed
// height and depth, turns the view for a hyper-velocity period and back, and holds the switch
// that silences every sound.
#pragma once

#include "platform/animator.h"
#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class CamerControllingScript : public vx::Behaviour<CamerControllingScript> {
 public:
  static constexpr float kDefaultHeight = -298.8f;

  vx::Vec3 offset{0, 0, 0};    // from the ship; only its x and z are used
  vx::Ref<vx::Object> Player;  // the ship, from the scene
  vx::Ref<vx::Animator> anim;  // the own object's, taken at set-up
  float SmoothTime = 0.125f;   // the share of the way to the ship closed each step
  float EndTime = 0;
  vx::Vec3 currentpos{0, 0, 0};  // where the camera was last put
  // The height the camera keeps whatever the ship does. A scene whose chase view sits higher
  // over the track than the game's own sets its own.
  float height = kDefaultHeight;

  void CameraRotation(float Endtime);
  void CameraRotateBack();
  void soundOff(bool isOn);

  void awake() override;
  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<CamerControllingScript>& t);
};

}  // namespace game
