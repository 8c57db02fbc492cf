// Meshes under one directional light: ambient, diffuse, a little specular and rim, emission that
// ignores the light, an optional texture with offset and scale, and exponential fog by distance
// that fades distant objects into the backdrop colour. The sources start after the version line:
// the pass prepends `#define LIGHTING 1`, or 0 for unlit and glowing materials, which skip the
// light's arithmetic altogether (a software renderer pays for every instruction at every pixel).
#pragma once

namespace vx::desktop::shaders {

inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
precision highp float;
uniform vec3 uLightDirection;  // the way the light travels, normalised
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec4 uColour;
uniform vec3 uEmission;
uniform float uSpecular;
uniform float uRim;
uniform int uUseTexture;
uniform sampler2D uMainTexture;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform float uFogStart;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColour;
void main() {
  vec4 base = uColour;
  if (uUseTexture != 0) base *= texture(uMainTexture, vUv * uTextureScale + uTextureOffset);
#if LIGHTING
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = -uLightDirection;
  vec3 toEye = normalize(uCameraPosition - vWorldPosition);
  float diffuse = max(dot(n, toLight), 0.0);
  // pow() is exp2(log2()) in a software renderer; squaring five times is x^32 for a fraction.
  float highlight = max(dot(n, normalize(toLight + toEye)), 0.0);
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  float specular = uSpecular * highlight;
  float rim = uRim * edge * edge * edge;
  vec3 colour = base.rgb * (uAmbient + uLightColour * diffuse) + uLightColour * (specular + rim) +
                uEmission;
#else
  vec3 colour = base.rgb * uAmbient + uEmission;
#endif
  float distance = length(vWorldPosition - uCameraPosition);
  float fog = 1.0 - exp(-uFogDensity * max(distance - uFogStart, 0.0));
  fragColour = vec4(mix(colour, uFogColour, clamp(fog, 0.0, 1.0)), base.a);
}
)";

}  // namespace vx::desktop::shaders
