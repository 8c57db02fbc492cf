// The full-screen backdrop behind the scene: the sum of a few scrolling, tiled textures (star
// fields, a nebula, bands), opaque. Sharp layers are sampled at every pixel; a soft layer (a
// picture with no fine detail) is sampled at the corners of a coarse screen grid and blended
// between them, which a software renderer does for a fraction of the cost. The sources start
// after the version line: the program prepends `#define SHARP n` and `#define SOFT m`.
#pragma once

namespace vx::screen::shaders {

inline constexpr const char* kBackdropVertex = R"(
layout(location = 0) in vec2 aScreen;  // 0..1 across the viewport
#if SHARP > 0
uniform vec2 uOffset[SHARP];  // in texture repeats; animate it to scroll
uniform vec2 uScale[SHARP];   // texture repeats across the screen
out vec2 vUv[SHARP];
#endif
#if SOFT > 0
uniform vec2 uSoftOffset;
uniform vec2 uSoftScale;
uniform vec4 uSoftTint;
uniform sampler2D uSoftTexture;
out vec3 vSoft;
#endif
void main() {
#if SHARP > 0
  for (int i = 0; i < SHARP; ++i) vUv[i] = aScreen * uScale[i] + uOffset[i];
#endif
#if SOFT > 0
  vSoft = (texture(uSoftTexture, aScreen * uSoftScale + uSoftOffset) * uSoftTint).rgb;
#endif
  gl_Position = vec4(aScreen * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr const char* kBackdropFragment = R"(
precision highp float;
#if SHARP > 0
uniform sampler2D uTexture[SHARP];
uniform vec4 uTint[SHARP];
in vec2 vUv[SHARP];
#endif
#if SOFT > 0
in vec3 vSoft;
#endif
out vec4 fragColour;
void main() {
  vec3 sum = vec3(0.0);
  // Samplers may not be indexed by a loop counter in GLSL ES.
#if SHARP > 0
  sum += (texture(uTexture[0], vUv[0]) * uTint[0]).rgb;
#endif
#if SHARP > 1
  sum += (texture(uTexture[1], vUv[1]) * uTint[1]).rgb;
#endif
#if SHARP > 2
  sum += (texture(uTexture[2], vUv[2]) * uTint[2]).rgb;
#endif
#if SOFT > 0
  sum += vSoft;
#endif
  fragColour = vec4(sum, 1.0);
}
)";

}  // namespace vx::screen::shaders
