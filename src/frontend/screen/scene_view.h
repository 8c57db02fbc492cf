// Where the scene is seen from: the main camera's place and lens turned into matrices for a
// framebuffer of a given shape, with the fog that fades the far end of the track.
#pragma once

#include <glm/glm.hpp>

namespace vx {
class Object;
class World;
}  // namespace vx

namespace vx::screen {

struct SceneView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 eye{0.0f};  // where the picture is taken from, once fitted to the screen
  glm::vec3 background{0.0f};
  float fovY = 1.0f;  // radians, as drawn
  float fogStart = 0.0f;
  float fogDensity = 0.0f;
};

// The view of `camera` (its Camera component, or the defaults when it has none).
SceneView sceneView(const vx::Object& camera, glm::ivec2 framebuffer);
// Looking down the track from behind the ship, for a scene that has no main camera.
SceneView defaultSceneView(glm::ivec2 framebuffer);
// The object the picture is taken from: the one with the scene's lens (the object tagged
// "MainCamera" or one below it), else the object so tagged, or nullptr.
const vx::Object* mainCamera(const vx::World& world);

}  // namespace vx::screen
