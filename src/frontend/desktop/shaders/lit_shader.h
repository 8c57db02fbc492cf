// Meshes under one directional light: ambient, diffuse, a little specular and rim, emission that
// ignores the light, an optional texture with offset and scale, and exponential fog by distance
// that fades distant objects into the backdrop colour.
#pragma once

namespace vx::desktop::shaders {

inline constexpr const char* kLitVertex = R"(#version 300 es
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

inline constexpr const char* kLitFragment = R"(#version 300 es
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
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 base = uColour;
  if (uUseTexture != 0) base *= texture(uMainTexture, vUv * uTextureScale + uTextureOffset);
  vec3 toLight = -uLightDirection;
  vec3 toEye = normalize(uCameraPosition - vWorldPosition);
  float diffuse = max(dot(n, toLight), 0.0);
  float specular = uSpecular * pow(max(dot(n, normalize(toLight + toEye)), 0.0), 32.0);
  float rim = uRim * pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
  vec3 colour = base.rgb * (uAmbient + uLightColour * diffuse) + uLightColour * (specular + rim) +
                uEmission;
  float distance = length(vWorldPosition - uCameraPosition);
  float fog = 1.0 - exp(-uFogDensity * max(distance - uFogStart, 0.0));
  fragColour = vec4(mix(colour, uFogColour, clamp(fog, 0.0, 1.0)), base.a);
}
)";

}  // namespace vx::desktop::shaders
