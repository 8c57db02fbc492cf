// Frames the chase camera for the screen's shape. The camera rides at the ship's own height, so
// the whole track lies along one line across the picture; what changes with the shape is how
// wide an angle it takes and how far behind the ship it rides. A wide screen sees the track's
// width at the ship from close behind; a narrow one would need a fish-eye angle for that, so it
// keeps a moderate angle and rides farther back instead. The view tilts up a little so that the
// line of the track, and the ship on it, sit below the middle of the picture.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ChaseFraming : public vx::Behaviour<ChaseFraming> {
 public:
  float trackHalfWidth = 160;   // the outer lanes (150) and a star's breadth
  float shipDepth = 35;         // where the ship rides along the track
  float closestDistance = 147;  // behind the ship, on the widest screens
  float widestAngle = 110;      // the largest vertical field of view, degrees
  float shipDrop = 0.3f;        // how far below the middle the ship sits, in half-heights

  // The vertical field of view (degrees), the upward tilt (degrees) and the distance behind
  // the ship for a screen of this width-to-height ratio.
  struct Framing {
    float fieldOfView;
    float tilt;
    float distance;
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
