/*
 * Lists the lens angle and clipping distances by name, leaving out shake and background colour.
 */
#include "platform/camera.h"

namespace vx {

void Camera::describe(TypeBuilder<Camera>& t) {
  t.name("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane);
}

}  // namespace vx
