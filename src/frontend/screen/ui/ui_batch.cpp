// Quads are queued on the CPU and sent in one buffer upload per frame.
#include "frontend/screen/ui/ui_batch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "frontend/screen/gl/vertex_attributes.h"
#include "frontend/screen/shaders/ui_shader.h"

namespace vx::screen {

// Needs a current GL context. Returns null if the shader program is not valid, before any buffer
// is made.
std::unique_ptr<UiBatch> UiBatch::create(std::string* error) {
  std::unique_ptr<UiBatch> batch(new UiBatch());
  batch->program_ = ShaderProgram::build(shaders::kUiVertex, shaders::kUiFragment, error);
  if (!batch->program_.valid()) return nullptr;
  // A single white texel lets plain rectangles take the same textured path as images.
  Image white(1, 1);
  white.setPixel(0, 0, glm::vec4(1.0f));
  batch->white_ = Texture(white, {false, false});

  glGenVertexArrays(1, &batch->vao_);
  glGenBuffers(1, &batch->vbo_);
  glBindVertexArray(batch->vao_);
  glBindBuffer(GL_ARRAY_BUFFER, batch->vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const struct {
    GLint size;
    std::size_t offset;
  } attributes[] = {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)},
                    {4, offsetof(Vertex, colour)},   {2, offsetof(Vertex, local)},
                    {2, offsetof(Vertex, halfSize)}, {2, offsetof(Vertex, shape)}};
  // The index in the table is the attribute location, so its order must agree with the vertex
  // shader's inputs. The vertex array records the buffer bound at this moment as the source.
  for (GLuint i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                          attributeOffset(attributes[i].offset));
  }
  glBindVertexArray(0);
  return batch;
}

UiBatch::~UiBatch() {
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

// Drops anything still queued. The size and textures version are stored for sameAsKept() to
// compare.
void UiBatch::begin(glm::ivec2 framebufferSize, std::uint64_t texturesVersion) {
  size_ = framebufferSize;
  texturesVersion_ = texturesVersion;
  vertices_.clear();
  runs_.clear();
}

void UiBatch::keepPicture(bool keep) {
  keepPicture_ = keep;
  // Forces the next flush to draw, even when the setting did not change.
  kept_ = false;
}

// The textures version is part of the test because runs hold only texture ids, and a texture's
// pixels may change without the queued data differing.
bool UiBatch::sameAsKept() const {
  // Plain floats, no padding: compared byte for byte.
  static_assert(sizeof(Vertex) == 14 * sizeof(float));
  return kept_ && size_ == keptSize_ && texturesVersion_ == keptTextures_ && runs_ == keptRuns_ &&
         vertices_.size() == keptVertices_.size() &&
         (vertices_.empty() || std::memcmp(vertices_.data(), keptVertices_.data(),
                                           vertices_.size() * sizeof(Vertex)) == 0);
}

void UiBatch::rect(const UiRect& area, glm::vec4 colour, float cornerRadius) {
  push(area, area, white_, {0.0f, 0.0f, 1.0f, 1.0f}, colour, cornerRadius, 1.0f);
}

void UiBatch::image(const UiRect& area, const Texture& texture, glm::vec4 tint, glm::vec4 uv,
                    float cornerRadius) {
  push(area, area, texture, uv, tint, cornerRadius, 1.0f);
}

// Cuts the quad and its texture range together, so a picture is uncovered, not squeezed. For an
// area 200 wide at x 10, RightToLeft at 0.25 shows 50 pixels from x 160 with u from 0.75 to 1.
void UiBatch::filled(const UiRect& area, float amount, FillMethod method, glm::vec4 colour,
                     const Texture* texture, float cornerRadius) {
  const float t = std::clamp(amount, 0.0f, 1.0f);
  if (t <= 0.0f) return;
  const Texture& shown = texture ? *texture : white_;
  UiRect visible = area;
  glm::vec4 uv(0.0f, 0.0f, 1.0f, 1.0f);
  switch (method) {
    case FillMethod::LeftToRight:
      visible.width = area.width * t;
      uv.z = t;
      break;
    case FillMethod::RightToLeft:
      visible.width = area.width * t;
      visible.x = area.x + area.width - visible.width;
      uv.x = 1.0f - t;
      break;
    case FillMethod::TopToBottom:
      visible.height = area.height * t;
      uv.w = t;
      break;
    case FillMethod::BottomToTop:
      visible.height = area.height * t;
      visible.y = area.y + area.height - visible.height;
      uv.y = 1.0f - t;
      break;
    case FillMethod::Radial:
      // Radial keeps the full quad and passes the amount along in each vertex.
      push(area, area, shown, uv, colour, cornerRadius, t >= 1.0f ? 1.0f : t);
      return;
  }
  push(area, visible, shown, uv, colour, cornerRadius, 1.0f);
}

// Consecutive quads with one texture share a run, and a change of texture starts another, which
// preserves painting order. Two white quads, a glyph and a white quad make three runs of 12, 6 and
// 6 vertices.
void UiBatch::push(const UiRect& area, const UiRect& visible, const Texture& texture, glm::vec4 uv,
                   glm::vec4 colour, float cornerRadius, float radialAmount) {
  if (visible.width <= 0.0f || visible.height <= 0.0f) return;
  if (runs_.empty() || runs_.back().texture != texture.id()) {
    // The run must be added before its corners, since it takes the current vertex count as its
    // start.
    runs_.push_back({texture.id(), texture.coverage(), vertices_.size(), 0});
  }
  // Centre and half size come from the whole area, not the visible part, so a partly filled bar
  // keeps the corner geometry of the full one.
  const glm::vec2 half(area.width * 0.5f, area.height * 0.5f);
  const glm::vec2 centre(area.x + half.x, area.y + half.y);
  const glm::vec2 shape(cornerRadius, radialAmount);
  auto corner = [&](float x, float y, float u, float v) {
    vertices_.push_back({{x, y}, {u, v}, colour, glm::vec2(x, y) - centre, half, shape});
  };
  const float x0 = visible.x, y0 = visible.y;
  const float x1 = visible.x + visible.width, y1 = visible.y + visible.height;
  corner(x0, y0, uv.x, uv.y);
  corner(x0, y1, uv.x, uv.w);
  corner(x1, y1, uv.z, uv.w);
  corner(x0, y0, uv.x, uv.y);
  corner(x1, y1, uv.z, uv.w);
  corner(x1, y0, uv.z, uv.y);
  runs_.back().count += 6;
}

void UiBatch::end() { flush(); }

// When a picture is kept and nothing differs from it, the queue is dropped with no GL call,
// leaving the target as it was. Otherwise the target is cleared and everything is drawn again.
void UiBatch::flush() {
  drawCalls_ = 0;
  keptLast_ = false;
  if (keepPicture_) {
    if (sameAsKept()) {
      keptLast_ = true;
      vertices_.clear();
      runs_.clear();
      return;
    }
    // glClear obeys the scissor box, so a leftover one would leave old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    kept_ = true;
    keptSize_ = size_;
    keptTextures_ = texturesVersion_;
  }
  // An empty frame still goes through finish(), so that the kept buffers become empty like the
  // cleared picture.
  if (vertices_.empty()) {
    finish();
    return;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage builds up properly in a transparent target: 0.5
  // over 0.5 gives 0.75. Colour there ends up already multiplied by alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  // Top is 0 and bottom is the height, so positions are in pixels with y pointing down.
  const glm::mat4 projection =
      glm::ortho(0.0f, static_cast<float>(size_.x), static_cast<float>(size_.y), 0.0f, -1.0f, 1.0f);
  program_.set("uProjection", projection);
  program_.set("uTexture", 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  bool coverage = false;
  // Uniforms keep their value between frames, so this is reset to match the local flag before runs
  // are compared with it.
  program_.set("uCoverage", 0);
  for (const Run& run : runs_) {
    if (run.coverage != coverage) {
      coverage = run.coverage;
      program_.set("uCoverage", coverage ? 1 : 0);
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++drawCalls_;
  }
  glBindVertexArray(0);
  finish();
}

void UiBatch::finish() {
  // What was drawn is what the kept picture now shows: kept by taking the buffers, not copying.
  if (keepPicture_) {
    // The older kept buffers come back through the swap and are cleared below, so their storage
    // serves the next frame.
    std::swap(keptVertices_, vertices_);
    std::swap(keptRuns_, runs_);
  }
  vertices_.clear();
  runs_.clear();
}

}  // namespace vx::screen
