// A full-screen triangle showing the sum of a few scrolling, tiled textures behind the scene (star
// fields, a nebula, bands), opaque. The sources start after the version line; the program
// prepends `#define LAYERS n` so one pass covers n layers, replacing what is there.
#pragma once

namespace vx::desktop::shaders {

inline constexpr const char* kBackdropVertex = R"(
uniform vec2 uOffset[LAYERS];  // in texture repeats; animate it to scroll
uniform vec2 uScale[LAYERS];   // texture repeats across the screen
out vec2 vUv[LAYERS];
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vec2 screen = corner * 0.5 + 0.5;
  for (int i = 0; i < LAYERS; ++i) vUv[i] = screen * uScale[i] + uOffset[i];
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kBackdropFragment = R"(
precision mediump float;
uniform sampler2D uTexture[LAYERS];
uniform vec4 uTint[LAYERS];
in vec2 vUv[LAYERS];
out vec4 fragColour;
void main() {
  // Samplers may not be indexed by a loop counter in GLSL ES.
  vec4 sum = texture(uTexture[0], vUv[0]) * uTint[0];
#if LAYERS > 1
  sum += texture(uTexture[1], vUv[1]) * uTint[1];
#endif
#if LAYERS > 2
  sum += texture(uTexture[2], vUv[2]) * uTint[2];
#endif
  fragColour = vec4(sum.rgb, 1.0);
}
)";

}  // namespace vx::desktop::shaders
