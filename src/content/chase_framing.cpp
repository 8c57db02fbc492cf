/*
 * Fits the chase camera to the screen's shape by working out lens angle, tilt and distance
 * together from the width-to-height ratio. The three lifecycle hooks share one routine, which
 * writes the results to the lens, the transform and the follow controller. Nothing is accumulated,
 * so framing again is harmless.
 */
#include "content/chase_framing.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/camer_controlling_script.h"

namespace game {

ChaseFraming::Framing ChaseFraming::framingFor(float aspect) const {
  aspect = std::max(aspect, 0.1f);
  // From close behind, the angle that takes in the track's width; capped for narrow screens.
  const float closeWidth = trackHalfWidth / closestDistance;
  // At 16:9 this is 1.088 / 1.778 = 0.61, about 63 degrees in full. At 1:2 the wanted 2.18 is
  // capped at tan 55 = 1.43, and the distance grows from about 150 to 244.
  const float halfHeight = std::min(closeWidth / aspect, std::tan(glm::radians(widestAngle) / 2));
  const float tilt = std::atan(shipDrop * halfHeight);
  // Far enough back that the track's width fits the angle taken, along the tilted line of sight.
  const float distance =
      std::max(closestDistance, trackHalfWidth / (halfHeight * aspect * std::cos(tilt)));
  return {glm::degrees(2 * std::atan(halfHeight)), glm::degrees(tilt), distance};
}

void ChaseFraming::awake() { frame(); }

void ChaseFraming::start() { frame(); }

void ChaseFraming::onScreenResize() { frame(); }

void ChaseFraming::frame() {
  const vx::Input& input = world().input();
  if (input.screenWidth <= 0 || input.screenHeight <= 0) return;
  const Framing framing =
      framingFor(static_cast<float>(input.screenWidth) / static_cast<float>(input.screenHeight));
  if (auto* lens = object().get<vx::Camera>()) lens->fieldOfView = framing.fieldOfView;
  transform().setEulerAngles({-framing.tilt, 0, 0});
  vx::Vec3 at = transform().position();
  at.z = shipDepth - framing.distance;
  transform().setPosition(at);
  // The controller's offset.z holds a world depth, not a gap to the ship, so it must match the
  // position just set.
  if (auto* controller = object().get<CamerControllingScript>()) controller->offset.z = at.z;
}

void ChaseFraming::describe(vx::TypeBuilder<ChaseFraming>& t) {
  t.name("ChaseFraming")
      .field("trackHalfWidth", &ChaseFraming::trackHalfWidth)
      .field("shipDepth", &ChaseFraming::shipDepth)
      .field("closestDistance", &ChaseFraming::closestDistance)
      .field("widestAngle", &ChaseFraming::widestAngle)
      .field("shipDrop", &ChaseFraming::shipDrop);
}

}  // namespace game
