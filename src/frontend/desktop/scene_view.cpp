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
constexpr float kWidestAspect = 16.0f / 9.0f;
constexpr float kPhoneAspect = 9.0f / 16.0f;
// How far ahead of a chase camera the thing it follows sits.
constexpr float kSubjectDistance = 150.0f;
// A phone held upright looks down on the subject this steeply, with the subject this far below
// the middle of the picture (in half-heights); screens between it and 16:9 go part of the way.
constexpr float kPhoneElevation = glm::radians(36.0f);
constexpr float kPhoneShift = 0.42f;

float aspectOf(glm::ivec2 framebuffer) {
  return framebuffer.y > 0 ? static_cast<float>(framebuffer.x) / static_cast<float>(framebuffer.y)
                           : 1.0f;
}

SceneView build(glm::vec3 eye, glm::vec3 forward, glm::vec3 up, const vx::Camera& lens,
                glm::ivec2 framebuffer) {
  SceneView view;
  const float aspect = aspectOf(framebuffer);
  const float lensFov = glm::radians(lens.fieldOfView);
  view.fovY = fittedFovY(lensFov, aspect);
  const NarrowFraming framing = narrowFraming(lensFov, aspect);
  forward = glm::normalize(forward);
  const glm::vec3 level(forward.x, 0.0f, forward.z);
  float stepBack = 0.0f;
  if (framing.distance > kSubjectDistance && glm::length(level) > 1e-3f) {
    const glm::vec3 subject = eye + forward * kSubjectDistance;
    const float ownElevation = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    const float elevation = std::max(ownElevation, framing.elevation);
    forward = glm::normalize(glm::normalize(level) * std::cos(elevation) -
                             glm::vec3(0.0f, std::sin(elevation), 0.0f));
    eye = subject - forward * framing.distance;
    stepBack = framing.distance - kSubjectDistance;
  }
  view.eye = eye;
  view.view = viewMatrix(eye, eye + forward, up);
  const glm::mat4 shift = glm::translate(glm::mat4(1.0f), {0.0f, -framing.shift, 0.0f});
  view.projection =
      shift * projectionMatrix(view.fovY, aspect, std::max(lens.nearClipPlane, 0.01f),
                               std::max(lens.farClipPlane, lens.nearClipPlane + 1.0f));
  view.background = {lens.backgroundColor.r, lens.backgroundColor.g, lens.backgroundColor.b};
  // Clear over the nearer half of the track, then thickening so the spawn point (~1000 ahead)
  // is half haze: things come out of the dark rather than popping in. An eye that stepped back
  // takes the haze back with it, so every screen shape sees the same track.
  const float far = std::max(lens.farClipPlane, 100.0f);
  view.fogStart = std::min(420.0f, far * 0.25f) + stepBack;
  view.fogDensity = 1.6f / std::max(far * 0.4f, 1.0f);
  return view;
}

}  // namespace

float fittedFovY(float fovYRadians, float aspect) {
  if (aspect <= 0.0f || aspect >= kNarrowestAspect) return fovYRadians;
  const float wanted = 2.0f * std::atan(std::tan(fovYRadians * 0.5f) * kNarrowestAspect / aspect);
  return std::min(wanted, glm::radians(150.0f));
}

NarrowFraming narrowFraming(float fovYRadians, float aspect) {
  // A hair of slack, so a 1280 x 720 framebuffer counts as 16:9 whatever the rounding.
  if (aspect <= 0.0f || aspect >= kWidestAspect - 1e-3f) return {kSubjectDistance, 0.0f, 0.0f};
  const float wide = std::tan(fovYRadians * 0.5f) * kWidestAspect;
  const float seen = std::tan(fittedFovY(fovYRadians, aspect) * 0.5f) * aspect;
  const float narrowness =
      std::clamp((kWidestAspect - aspect) / (kWidestAspect - kPhoneAspect), 0.0f, 1.0f);
  return {kSubjectDistance * wide / seen, kPhoneElevation * narrowness, kPhoneShift * narrowness};
}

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

const vx::Object* mainCamera(const vx::World& world) { return world.findWithTag("MainCamera"); }

}  // namespace vx::desktop
