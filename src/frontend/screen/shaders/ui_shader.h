// Interface quads in pixel coordinates: tinted texture, rounded corners cut by a distance field,
// and a clockwise-from-the-top sweep for radial fills.
#pragma once

namespace vx::screen::shaders {

// The fragment shader measures from local (0, 0) as the quad's centre, in the units of aHalfSize.
// Half size and shape describe the whole quad, so its vertices must agree on them or the
// interpolated values would bend the outline.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec2 aShape;  // corner radius, radial fill amount
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec2 vHalfSize;
out vec2 vShape;
void main() {
  vUv = aUv;
  vColour = aColour;
  vLocal = aLocal;
  vHalfSize = aHalfSize;
  vShape = aShape;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The distance is negative inside the outline, and coverage falls from 1 to 0 across one unit
// around it. With half size (50, 20) and radius 8, local (50, 0) gives q = (8, -12), distance 0
// and coverage 0.5. The radius is capped at the shorter half side. A fill of 1 or more skips the
// sweep; 0.25 keeps the top right quarter.
inline constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform bool uCoverage;  // the texture holds coverage in red alone: white with that alpha
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec2 vHalfSize;
in vec2 vShape;
out vec4 fragColour;
void main() {
  float radius = min(vShape.x, min(vHalfSize.x, vHalfSize.y));
  vec2 q = abs(vLocal) - vHalfSize + radius;
  float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
  float coverage = clamp(0.5 - distance, 0.0, 1.0);
  if (vShape.y < 1.0) {
    // Screen y grows downward, so this angle runs clockwise from twelve o'clock.
    float angle = atan(vLocal.x, -vLocal.y);
    float sweep = (angle < 0.0 ? angle + 6.28318531 : angle) / 6.28318531;
    if (sweep > vShape.y) coverage = 0.0;
  }
  vec4 texel = texture(uTexture, vUv);
  if (uCoverage) texel = vec4(1.0, 1.0, 1.0, texel.r);
  vec4 colour = texel * vColour;
  fragColour = vec4(colour.rgb, colour.a * coverage);
}
)";

}  // namespace vx::screen::shaders
