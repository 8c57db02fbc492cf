// Meshes under one directional light: ambient, diffuse, a little specular and rim, emission that
// ignores the light, an optional texture with offset and scale, and exponential fog by distance
// that fades distant objects into the backdrop colour. The sources start after the version line:
// the pass prepends `#define LIGHTING 1`, or 0 for unlit and glowing materials, which skip the
// light's arithmetic altogether, and `#define TEXTURED 1` or 0. A software renderer pays for every
// instruction at every pixel, and a texture lookup behind a uniform's `if` is still made.
#pragma once

namespace vx::screen::shaders {

inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Once an instance:
layout(location = 3) in mat4 aModel;  // 3 to 6
layout(location = 7) in mat3 aNormalMatrix;  // 7 to 9
layout(location = 10) in vec4 aColour;
layout(location = 11) in vec3 aEmission;
layout(location = 12) in vec2 aSurface;  // specular, rim
layout(location = 13) in vec4 aTextureTransform;  // offset, scale
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec4 vColour;
flat out vec3 vEmission;
flat out vec2 vSurface;
#if TEXTURED
out vec2 vUv;
flat out vec4 vTextureTransform;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vColour = aColour;
  vEmission = aEmission;
  vSurface = aSurface;
#if TEXTURED
  vUv = aUv;
  vTextureTransform = aTextureTransform;
#endif
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
precision highp float;
uniform vec3 uLightDirection;  // the way the light travels, normalised
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform float uFogStart;
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vColour;
flat in vec3 vEmission;
flat in vec2 vSurface;
#if TEXTURED
uniform sampler2D uMainTexture;
in vec2 vUv;
flat in vec4 vTextureTransform;
#endif
out vec4 fragColour;
void main() {
  vec4 base = vColour;
#if TEXTURED
  base *= texture(uMainTexture, vUv * vTextureTransform.zw + vTextureTransform.xy);
#endif
  // The fog's distance and the way to the eye share one vector, so the compiler can share the
  // dot product and square root the two take from it.
  vec3 eye = uCameraPosition - vWorldPosition;
#if LIGHTING
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = -uLightDirection;
  vec3 toEye = normalize(eye);
  float diffuse = max(dot(n, toLight), 0.0);
  // pow() is exp2(log2()) in a software renderer; squaring five times is x^32 for a fraction.
  float highlight = max(dot(n, normalize(toLight + toEye)), 0.0);
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  float specular = vSurface.x * highlight;
  float rim = vSurface.y * edge * edge * edge;
  vec3 colour = base.rgb * (uAmbient + uLightColour * diffuse) + uLightColour * (specular + rim) +
                vEmission;
#else
  vec3 colour = base.rgb * uAmbient + vEmission;
#endif
  float distance = length(eye);
  float fog = 1.0 - exp(-uFogDensity * max(distance - uFogStart, 0.0));
  fragColour = vec4(mix(colour, uFogColour, clamp(fog, 0.0, 1.0)), base.a);
}
)";

}  // namespace vx::screen::shaders
