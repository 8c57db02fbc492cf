#include "frontend/screen/scene_view.h"

#include <algorithm>
#include <cmath>

#include "frontend/screen/gl/camera.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

float aspectOf(glm::ivec2 framebuffer) {
  return framebuffer.y > 0 ? static_cast<float>(framebuffer.x) / static_cast<float>(framebuffer.y)
                           : 1.0f;
}

SceneView build(glm::vec3 eye, glm::vec3 forward, glm::vec3 up, const vx::Camera& lens,
                glm::ivec2 framebuffer) {
  // The scene frames its camera for the screen's shape; the picture is taken from where it is,
  // through the lens it has.
  SceneView view;
  const float aspect = aspectOf(framebuffer);
  view.fovY = glm::radians(lens.fieldOfView);
  view.eye = eye;
  view.view = viewMatrix(eye, eye + glm::normalize(forward), up);
  view.projection = projectionMatrix(view.fovY, aspect, std::max(lens.nearClipPlane, 0.01f),
                                     std::max(lens.farClipPlane, lens.nearClipPlane + 1.0f));
  view.background = {lens.backgroundColor.r, lens.backgroundColor.g, lens.backgroundColor.b};
  // Clear over the nearer half of the track, then thickening so the spawn point (~1000 ahead)
  // is half haze: things come out of the dark rather than popping in.
  const float far = std::max(lens.farClipPlane, 100.0f);
  view.fogStart = lens.fogStart > 0 ? lens.fogStart : std::min(420.0f, far * 0.25f);
  view.fogDensity = lens.fogDensity > 0 ? lens.fogDensity : 1.6f / std::max(far * 0.4f, 1.0f);
  return view;
}

}  // namespace

SceneView sceneView(const vx::Object& camera, glm::ivec2 framebuffer) {
  const vx::Camera defaults;
  const vx::Camera* lens = camera.get<vx::Camera>();
  const vx::Transform& t = camera.transform();
  const vx::Camera& used = lens ? *lens : defaults;
  return build(t.position() + used.shake, t.forward(), t.up(), used, framebuffer);
}

SceneView defaultSceneView(glm::ivec2 framebuffer) {
  const glm::vec3 eye{0.0f, -248.0f, -112.0f};
  const glm::vec3 forward = glm::normalize(glm::vec3{0.0f, -300.0f, 400.0f} - eye);
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
  return build(eye, forward, glm::cross(forward, right), vx::Camera{}, framebuffer);
}

const vx::Object* mainCamera(const vx::World& world) {
  if (const vx::Camera* lens = vx::pictureCamera(world)) return &lens->object();
  return world.findWithTag("MainCamera");
}

}  // namespace vx::screen
