// One lit rectangle of a tiled backdrop texture per quad, placed where the full-screen backdrop
// would show those texels and sampled the same way, added onto the colour without touching its
// alpha.
#pragma once

namespace vx::screen::shaders {

inline constexpr const char* kSparseBackdropVertex = R"(#version 300 es
layout(location = 0) in vec2 aTexel;  // a corner, in texels, repeats included
uniform vec2 uTexelSize;  // 1 / texture size
uniform vec2 uOffset;     // as the full-screen layer's
uniform vec2 uScale;
out vec2 vUv;
void main() {
  vUv = aTexel * uTexelSize;
  vec2 screen = (vUv - uOffset) / uScale;
  gl_Position = vec4(screen * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr const char* kSparseBackdropFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uTint;
in vec2 vUv;
out vec4 fragColour;
void main() {
  fragColour = vec4((texture(uTexture, vUv) * uTint).rgb, 0.0);
}
)";

}  // namespace vx::screen::shaders
