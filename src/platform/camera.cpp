/*
 * Finds the lens the picture is taken through and turns its settings and its object's transform
 * into view and projection matrices, which also serve to place a ball on the screen in pixels. The
 * matrices are computed afresh on each call, so a moved rig or changed field counts at once.
 * Callers must handle an empty result, both when no lens is found and when a ball cannot be
 * placed.
 */
#include "platform/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object.h"
#include "platform/world.h"

namespace vx {
namespace {

// The object's own lens, else the first one below it, depth first, skipping what is switched off.
const Camera* firstLensIn(const Object& object) {
  if (const auto* lens = object.get<Camera>()) return lens;
  for (const Object* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    if (const Camera* lens = firstLensIn(*child)) return lens;
  }
  return nullptr;
}

}  // namespace

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // The target below is built from the shaken eye, so a shake shifts the picture without turning
  // it.
  const Vec3 eye = t.position() + shake;
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Mat4 Camera::projectionMatrix(float aspect) const {
  // Keeps the planes apart and off zero, which the projection divides by: near 0 becomes 0.01, and
  // near 1 with far 0.5 gives far 2.
  const float nearPlane = std::max(nearClipPlane, 0.01f);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane,
                               std::max(farClipPlane, nearPlane + 1.0f));
}

const Camera* pictureCamera(const World& world) {
  const Object* rig = world.findWithTag("MainCamera");
  return rig ? firstLensIn(*rig) : nullptr;
}

std::optional<ScreenCircle> projectToScreen(const Camera& camera, Vec3 centre, float radius,
                                            int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const Mat4 projection =
      camera.projectionMatrix(static_cast<float>(width) / static_cast<float>(height));
  const Vec4 seen = camera.viewMatrix() * Vec4(centre, 1);
  // Depth grows forwards in this left-handed view; stopping at zero also keeps the divisions by
  // depth below valid.
  if (seen.z <= 0) return std::nullopt;
  const Vec4 clip = projection * seen;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // A ball's outline spans its radius over its depth, near enough for the sizes seen on a track.
  const float pixelsPerUnit = projection[1][1] * 0.5f * h / seen.z;
  // Clip y points up and pixel rows count down, hence the flip. With a 60 degree lens, 1000 pixels
  // of height and depth 100, a unit spans about 8.66 pixels, so radius 5 gives about 43.
  return ScreenCircle{(clip.x / clip.w + 1) * 0.5f * w, (1 - clip.y / clip.w) * 0.5f * h,
                      radius * pixelsPerUnit};
}

void Camera::describe(TypeBuilder<Camera>& t) {
  t.name("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("fogStart", &Camera::fogStart)
      .field("fogDensity", &Camera::fogDensity);
}

}  // namespace vx
