// The view the window draws the scene through: lens angle, clipping distances and the colour
// behind everything. The renderer looks for it on the object tagged "MainCamera".
#pragma once

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {

class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 1;
  float farClipPlane = 3000;
  Color backgroundColor = Color::fromBytes(4, 6, 18);
  // Moves only the picture, in world units, for a screen shake: where the game thinks the camera
  // is stays put.
  Vec3 shake{0, 0, 0};

  static void describe(TypeBuilder<Camera>& t);
};

}  // namespace vx
