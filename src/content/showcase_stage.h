// Holds the ship selection's models in front of the main camera wherever it stands, tipped so
// their tops show and turning slowly, like ships on a hangar turntable.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ShowcaseStage : public vx::Behaviour<ShowcaseStage> {
 public:
  // Where the turntable stands from the camera, along its view and along its up, on a 16:9
  // landscape screen and on a 9:16 phone held upright; shapes between go part of the way. An
  // upright phone's picture looks down on the track from higher and further back, so there the
  // turntable stands nearer the camera and well above it to fill the open middle of the screen.
  float wideDistance = 150;  // (scene)
  float wideLift = 7;        // (scene)
  float tallDistance = 28;   // (scene)
  float tallLift = 150;      // (scene)
  float tilt = 20;           // (scene) degrees the turntable leans towards the camera
  float turnSpeed = 35;      // (scene) degrees a second
  float turned = 0;          // the turntable's angle now

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ShowcaseStage>& t);
};

}  // namespace game
