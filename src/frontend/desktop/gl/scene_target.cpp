/*
 * Keeps one framebuffer with colour and depth renderbuffers, and copies its colour to the window.
 * A frame calls bind, draws the scene, then calls present, which leaves the window's framebuffer
 * and viewport set for whatever is drawn next. size_ records what the renderbuffers were allocated
 * for, so bind rebuilds them only when another size is asked for.
 */
#include "frontend/desktop/gl/scene_target.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx::desktop {

glm::ivec2 scaledSize(glm::ivec2 framebuffer, float scale) {
  const auto side = [scale](int pixels) {
    // Rounds to the nearest pixel: 1367 at 0.5 is 683.5 and becomes 684, while 1 at 0.25 rounds to
    // 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
  };
  return {side(framebuffer.x), side(framebuffer.y)};
}

SceneTarget::~SceneTarget() { release(); }

// The source is left with zero names and size, so its destructor deletes nothing and a later bind
// allocates anew.
SceneTarget::SceneTarget(SceneTarget&& other) noexcept
    : framebuffer_(std::exchange(other.framebuffer_, 0)),
      colour_(std::exchange(other.colour_, 0)),
      depth_(std::exchange(other.depth_, 0)),
      size_(std::exchange(other.size_, glm::ivec2(0))) {}

SceneTarget& SceneTarget::operator=(SceneTarget&& other) noexcept {
  if (this != &other) {
    release();
    framebuffer_ = std::exchange(other.framebuffer_, 0);
    colour_ = std::exchange(other.colour_, 0);
    depth_ = std::exchange(other.depth_, 0);
    size_ = std::exchange(other.size_, glm::ivec2(0));
  }
  return *this;
}

// Resetting size_ along with the names makes the next bind of a real size allocate again.
void SceneTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  size_ = glm::ivec2(0);
}

bool SceneTarget::bind(glm::ivec2 size) {
  if (size != size_) {
    release();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      release();
      return false;
    }
    // Recorded only once the framebuffer is complete; after a failure size_ stays zero, so the
    // next call tries again.
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
  return true;
}

void SceneTarget::present(glm::ivec2 framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Only colour is copied, as the interface has no use for the scene's depth and GL allows
  // GL_LINEAR for colour blits alone.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, framebuffer.x, framebuffer.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebuffer.x, framebuffer.y);
}

}  // namespace vx::desktop
