// Soft additive particles: each quad is laid out on the CPU and carries a -1..1 coordinate across
// it, which fades its colour to nothing at the edge. No texture is read, so a crowd of sparks
// costs only the pixels it covers.
#pragma once

namespace vx::screen::shaders {

inline constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aShape;
layout(location = 2) in vec3 aColour;
uniform mat4 uViewProjection;
out vec2 vShape;
out vec3 vColour;
void main() {
  vShape = aShape;
  vColour = aColour;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 300 es
precision highp float;
in vec2 vShape;
in vec3 vColour;
out vec4 fragColour;
void main() {
  float a = max(0.0, 1.0 - dot(vShape, vShape));
  fragColour = vec4(vColour * (a * a), 0.0);
}
)";

}  // namespace vx::screen::shaders
