#include "content/chase_framing.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/camera.h"
#include "platform/object.h"
#include "platform/state_poses.h"
#include "platform/world.h"

namespace game {

ChaseFraming::Framing ChaseFraming::framingFor(float aspect) const {
  aspect = std::max(aspect, 0.1f);
  // 0 on a phone held upright, 1 on a wide desktop window, in between for tablets and squares.
  const float wide = std::clamp((aspect - 0.6f) / 1.2f, 0.0f, 1.0f);
  const float angle = glm::mix(tallAngle, wideAngle, wide);
  const float lookDown = glm::radians(glm::mix(tallLookDown, wideLookDown, wide));
  const float halfHeight = std::tan(glm::radians(angle) / 2);
  // Depth along the view at which the screen's width spans the track's, never closer than the
  // wide screens' distance.
  const float depth = std::max(trackHalfWidth / (halfHeight * aspect), closestDistance);
  // The ship is seen this far below the middle of the picture...
  const float belowMiddle = std::atan(shipDrop * halfHeight);
  const float eyeToShip = depth / std::cos(belowMiddle);
  // ...along a line that drops at `lookDown` from the eye to the ship.
  return {angle, glm::degrees(lookDown - belowMiddle), eyeToShip * std::sin(lookDown),
          eyeToShip * std::cos(lookDown), eyeToShip};
}

void ChaseFraming::awake() { frame(); }

void ChaseFraming::start() { frame(); }

void ChaseFraming::onScreenResize() { frame(); }

void ChaseFraming::frame() {
  const vx::Input& input = world().input();
  if (input.screenWidth <= 0 || input.screenHeight <= 0) return;
  const Framing framing =
      framingFor(static_cast<float>(input.screenWidth) / static_cast<float>(input.screenHeight));
  if (auto* lens = object().get<vx::Camera>()) {
    lens->fieldOfView = framing.fieldOfView;
    lens->fogStart = framing.eyeToShip + clearAhead;
    lens->fogDensity = fogDensity;
    lens->farClipPlane = framing.eyeToShip * deadRise + seenBeyond;
  }
  auto* poses = object().get<vx::StatePoses>();
  if (!poses) return;
  // Placed from the ship's own height: the rig rides a little above it.
  const vx::Object* rig = object().parent();
  const float shipBelowRig = rig ? rig->transform().position().y - shipHeight : 0;
  poses->setPose({"Idle",
                  {0, framing.height - shipBelowRig, -framing.back},
                  {framing.pitch, 0, 0},
                  idleSeconds});
  poses->setPose({"Dead",
                  {0, framing.height * deadRise - shipBelowRig, -framing.back * deadRise},
                  {framing.pitch + deadTilt, 0, 0},
                  deadSeconds});
  if (poses->current.empty()) poses->snapTo("Idle");
}

void ChaseFraming::describe(vx::TypeBuilder<ChaseFraming>& t) {
  t.name("ChaseFraming")
      .field("trackHalfWidth", &ChaseFraming::trackHalfWidth)
      .field("closestDistance", &ChaseFraming::closestDistance)
      .field("tallAngle", &ChaseFraming::tallAngle)
      .field("wideAngle", &ChaseFraming::wideAngle)
      .field("tallLookDown", &ChaseFraming::tallLookDown)
      .field("wideLookDown", &ChaseFraming::wideLookDown)
      .field("shipDrop", &ChaseFraming::shipDrop)
      .field("deadRise", &ChaseFraming::deadRise)
      .field("deadTilt", &ChaseFraming::deadTilt);
}

}  // namespace game
