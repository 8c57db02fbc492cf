// The view the window draws the scene through: lens angle, clipping distances, haze and the colour
// behind everything. The picture is taken through the first lens on the object tagged "MainCamera"
// or below it, so a scene can hang its view on a rig that moves as the game says.
#pragma once

#include <optional>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace vx {

class World;

class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 1;
  float farClipPlane = 3000;
  Color backgroundColor = Color::fromBytes(4, 6, 18);
  // Where the haze that hides the far track begins, in units from the eye, and how fast it
  // thickens past there (per unit). Left at 0, both follow the far clipping plane.
  float fogStart = 0;
  float fogDensity = 0;
  // Moves only the picture, in world units, for a screen shake: where the game thinks the camera
  // is stays put.
  Vec3 shake{0, 0, 0};

  // Left-handed, depth in -1..1: the matrices the renderer draws with.
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;

  static void describe(TypeBuilder<Camera>& t);
};

// The lens the picture is taken through, or nullptr when the scene has none.
const Camera* pictureCamera(const World& world);

// Where a ball of `radius` around `centre` falls on a screen of `width` x `height` pixels seen
// through `camera`: its centre in pixels from the top left and its radius in pixels. Nothing when
// the centre is not in front of the camera.
struct ScreenCircle {
  float x = 0;
  float y = 0;
  float radius = 0;
};
std::optional<ScreenCircle> projectToScreen(const Camera& camera, Vec3 centre, float radius,
                                            int width, int height);

}  // namespace vx
