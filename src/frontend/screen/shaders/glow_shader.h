// Camera-facing sprites for glows and particles, one instance each, added onto the scene; they
// fade out with the same distance fog as the lit meshes. A sprite passing close to the eye stops
// growing at a set height on screen: a flare the size of a tower, a few metres away, would
// otherwise cover the screen several times over for no more light than a smaller one gives.
// A sprite is drawn as the octagon around the part of its picture that adds light (see
// gl/sprite_outline.h).
#pragma once

namespace vx::screen::shaders {

inline constexpr const char* kGlowVertex = R"(#version 300 es
layout(location = 0) in vec3 aCorner;   // signs, and 1 on a cut corner
layout(location = 1) in vec3 aCentre;   // per instance, world space
layout(location = 2) in float aSize;    // per instance, world units
layout(location = 3) in vec4 aColour;   // per instance
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFocalY;
uniform float uLargest;
uniform vec2 uOutline;  // the octagon's half-side, the other coordinate of its cut corners
out vec2 vUv;
out vec4 vColour;
void main() {
  float size = aSize;
  if (uLargest > 0.0) {
    float depth = (uViewProjection * vec4(aCentre, 1.0)).w;
    size = min(size, 2.0 * uLargest * max(depth, 0.0) / uFocalY);
  }
  vec2 corner = aCorner.xy * (aCorner.z > 0.5 ? uOutline.yx : uOutline);
  vec3 world = aCentre + (uCameraRight * corner.x + uCameraUp * corner.y) * size;
  float distance = length(aCentre - uCameraPosition);
  float visibility = exp(-uFogDensity * max(distance - uFogStart, 0.0));
  vUv = vec2(corner.x + 0.5, 0.5 - corner.y);
  vColour = vec4(aColour.rgb, aColour.a * visibility);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kGlowFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() {
  vec4 sprite = texture(uTexture, vUv);
  fragColour = vec4(vColour.rgb * sprite.rgb * sprite.a * vColour.a, 0.0);
}
)";

}  // namespace vx::screen::shaders
