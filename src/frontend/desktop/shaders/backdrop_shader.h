// A full-screen triangle showing a scrolling, tiled texture behind the scene (star fields, bands).
#pragma once

namespace vx::desktop::shaders {

inline constexpr const char* kBackdropVertex = R"(#version 300 es
uniform vec2 uOffset;  // in texture repeats; animate it to scroll
uniform vec2 uScale;   // texture repeats across the screen
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = (corner * 0.5 + 0.5) * uScale + uOffset;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kBackdropFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uTint;
in vec2 vUv;
out vec4 fragColour;
void main() {
  fragColour = texture(uTexture, vUv) * uTint;
}
)";

}  // namespace vx::desktop::shaders
