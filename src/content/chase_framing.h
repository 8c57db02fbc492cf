// Frames the view camera for the screen's shape. The view hangs on the camera rig above and behind
// the ship and looks down the track, so each thing coming is seen in its lane from far off and the
// ship sits low in the picture. What changes with the shape: an upright screen takes the track's
// width at the ship with a tall angle (capped well short of a fish-eye) from farther back and
// higher up, looking down more steeply so the track ahead still climbs the screen; a wide screen
// comes in closer with a narrower angle. The framing is the "Idle" pose of the view's animator,
// and the "Dead" pose pulls up and back from it.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ChaseFraming : public vx::Behaviour<ChaseFraming> {
 public:
  float shipHeight = -300;      // the track's height, where the ship flies
  float trackHalfWidth = 116;   // seen each side of the camera at the ship: past the outer lanes
  float closestDistance = 210;  // from the eye to the ship along the view, on wide screens
  float tallAngle = 72;         // the vertical field of view on an upright screen, degrees
  float wideAngle = 50;         // and on a wide one
  float tallLookDown = 50;      // how steeply the ship is seen from above, degrees
  float wideLookDown = 34;
  float shipDrop = 0.5f;       // how far below the middle the ship sits, in half-heights
  float clearAhead = 380;      // how far past the ship the haze begins
  float fogDensity = 0.0017f;  // per unit past there: the spawn point is two-thirds haze
  float seenBeyond = 2450;     // how far past the ship the picture reaches
  float deadRise = 1.5f;       // the "Dead" pose's height and distance over the "Idle" one's
  float deadTilt = 12;         // and how much more it looks down, degrees
  float idleSeconds = 0.5f;    // to blend back into the flying view at a revive
  float deadSeconds = 0.9f;    // to pull away at a death

  // The view for a screen of this width-to-height ratio: the vertical field of view and the pitch
  // (degrees, down), the height over the ship and the distance behind it, and the distance from
  // the eye to the ship.
  struct Framing {
    float fieldOfView;
    float pitch;
    float height;
    float back;
    float eyeToShip;
  };
  Framing framingFor(float aspect) const;

  // Framed as soon as it exists, again when it starts (the screen may have changed in between,
  // and a resize reaches only started components), and at every resize.
  void awake() override;
  void start() override;
  void onScreenResize() override;
  static void describe(vx::TypeBuilder<ChaseFraming>& t);

 private:
  void frame();
};

}  // namespace game
