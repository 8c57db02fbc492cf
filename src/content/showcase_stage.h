// Holds the ship selection's models in front of the main camera wherever it stands, tipped so
// their tops show and turning slowly, like ships on a hangar turntable.
#pragma once

#include <optional>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {
class Camera;
class Object;
}  // namespace vx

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
  // Where the screen's layout wants the ship: a widget whose rectangle the turning ship fills,
  // seen through the picture's lens. Without one, the distances above place it.
  vx::Ref<vx::Object> stand;  // (scene)
  float reach = 52;           // (scene) the largest ship's reach from its centre, in world units
  float fill = 1.0f;          // (scene) the share of the stand's shorter side the ship spans

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ShowcaseStage>& t);

 private:
  // Where the turntable stands for the stand's rectangle, or nothing without one on screen.
  std::optional<vx::Vec3> onStand(const vx::Camera& camera) const;
};

}  // namespace game
