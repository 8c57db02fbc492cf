#include "frontend/desktop/scene_view.h"

#include <algorithm>
#include <cmath>

#include "frontend/desktop/gl/camera.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/world.h"

namespace vx::desktop {
namespace {

constexpr float kNarrowestAspect = 0.75f;

SceneView build(glm::vec3 eye, glm::vec3 forward, glm::vec3 up, const vx::Camera& lens,
                glm::ivec2 framebuffer) {
  SceneView view;
  const float aspect = framebuffer.y > 0
                           ? static_cast<float>(framebuffer.x) / static_cast<float>(framebuffer.y)
                           : 1.0f;
  view.eye = eye;
  view.view = viewMatrix(eye, eye + forward, up);
  view.fovY = fittedFovY(glm::radians(lens.fieldOfView), aspect);
  view.projection = projectionMatrix(view.fovY, aspect, std::max(lens.nearClipPlane, 0.01f),
                                     std::max(lens.farClipPlane, lens.nearClipPlane + 1.0f));
  view.background = {lens.backgroundColor.r, lens.backgroundColor.g, lens.backgroundColor.b};
  // Clear up to about the ship's distance, then thickening so the spawn point (~1000 ahead)
  // is mostly haze: things appear out of the dark rather than popping in.
  const float far = std::max(lens.farClipPlane, 100.0f);
  view.fogStart = std::min(350.0f, far * 0.25f);
  view.fogDensity = 1.6f / std::max(far * 0.4f, 1.0f);
  return view;
}

}  // namespace

float fittedFovY(float fovYRadians, float aspect) {
  if (aspect <= 0.0f || aspect >= kNarrowestAspect) return fovYRadians;
  const float wanted = 2.0f * std::atan(std::tan(fovYRadians * 0.5f) * kNarrowestAspect / aspect);
  return std::min(wanted, glm::radians(150.0f));
}

SceneView sceneView(const vx::Object& camera, glm::ivec2 framebuffer) {
  const vx::Camera defaults;
  const vx::Camera* lens = camera.get<vx::Camera>();
  const vx::Transform& t = camera.transform();
  return build(t.position(), t.forward(), t.up(), lens ? *lens : defaults, framebuffer);
}

SceneView defaultSceneView(glm::ivec2 framebuffer) {
  const glm::vec3 eye{0.0f, -210.0f, -150.0f};
  const glm::vec3 forward = glm::normalize(glm::vec3{0.0f, -300.0f, 260.0f} - eye);
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
  return build(eye, forward, glm::cross(forward, right), vx::Camera{}, framebuffer);
}

const vx::Object* mainCamera(const vx::World& world) { return world.findWithTag("MainCamera"); }

}  // namespace vx::desktop
