#include "frontend/screen/gl/scene_target.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx::screen {
namespace {

// One triangle over the whole viewport, from the vertex index alone.
constexpr const char* kStretchVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  vUv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kStretchFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uScene;
in vec2 vUv;
out vec4 fragColour;
void main() { fragColour = texture(uScene, vUv); }
)";

}  // namespace

glm::ivec2 scaledSize(glm::ivec2 framebuffer, float scale) {
  const auto side = [scale](int pixels) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
  };
  return {side(framebuffer.x), side(framebuffer.y)};
}

SceneTarget::~SceneTarget() {
  release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

SceneTarget::SceneTarget(SceneTarget&& other) noexcept
    : framebuffer_(std::exchange(other.framebuffer_, 0)),
      colour_(std::exchange(other.colour_, 0)),
      depth_(std::exchange(other.depth_, 0)),
      vao_(std::exchange(other.vao_, 0)),
      filter_(std::exchange(other.filter_, 0)),
      size_(std::exchange(other.size_, glm::ivec2(0))),
      stretch_(std::move(other.stretch_)) {}

SceneTarget& SceneTarget::operator=(SceneTarget&& other) noexcept {
  if (this != &other) {
    release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    framebuffer_ = std::exchange(other.framebuffer_, 0);
    colour_ = std::exchange(other.colour_, 0);
    depth_ = std::exchange(other.depth_, 0);
    vao_ = std::exchange(other.vao_, 0);
    filter_ = std::exchange(other.filter_, 0);
    size_ = std::exchange(other.size_, glm::ivec2(0));
    stretch_ = std::move(other.stretch_);
  }
  return *this;
}

void SceneTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  filter_ = 0;
  size_ = glm::ivec2(0);
}

bool SceneTarget::bind(glm::ivec2 size) {
  if (!stretch_.valid()) {
    stretch_ = ShaderProgram::build(kStretchVertex, kStretchFragment, nullptr);
    if (!stretch_.valid()) return false;
    if (!vao_) glGenVertexArrays(1, &vao_);
  }
  if (size != size_) {
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    // With stencil, as the window's own depth buffer: the scene clears depth and stencil
    // together, and a software driver clears the depth half of a packed buffer pixel by pixel.
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      release();
      return false;
    }
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
  return true;
}

void SceneTarget::present(glm::ivec2 framebuffer) {
  // The depth is not needed again: a tiled GPU need not write it back to memory.
  const GLenum depth = GL_DEPTH_STENCIL_ATTACHMENT;
  glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebuffer.x, framebuffer.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  // At exactly half the size each scene pixel covers two by two of the screen's: repeated, not
  // filtered, which costs a software renderer far less than blending four texels a pixel, and
  // at a phone's density a doubled pixel is still small.
  const GLint filter = framebuffer == size_ * 2 ? GL_NEAREST : GL_LINEAR;
  if (filter != filter_) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    filter_ = filter;
  }
  stretch_.use();
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace vx::screen
