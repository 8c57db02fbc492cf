// Camera matrices for the game's left-handed world: +x right, +y up, +z forward (down the track).
// Meshes are wound so (b - a) x (c - a) points outward, which this camera puts on screen
// clockwise: draw with glFrontFace(kFrontFace).
#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace vx::screen {

inline constexpr GLenum kFrontFace = GL_CW;

inline glm::mat4 viewMatrix(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0.0f, 1.0f, 0.0f}) {
  return glm::lookAtLH(eye, target, up);
}

// Depth maps to GL's -1..1 clip range.
inline glm::mat4 projectionMatrix(float fovYRadians, float aspect, float nearPlane,
                                  float farPlane) {
  return glm::perspectiveLH_NO(fovYRadians, aspect, nearPlane, farPlane);
}

// The camera's right and up directions in world space, for facing billboards at it.
inline glm::vec3 cameraRight(const glm::mat4& view) { return {view[0][0], view[1][0], view[2][0]}; }
inline glm::vec3 cameraUp(const glm::mat4& view) { return {view[0][1], view[1][1], view[2][1]}; }

}  // namespace vx::screen
