// Batched screen-space quads for the interface: panels, bars with a fill amount, images and
// glyphs. Coordinates are framebuffer pixels with (0, 0) at the top-left; quads are drawn in
// submission order, one draw call per run of quads sharing a texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/gl/shader.h"
#include "frontend/screen/gl/texture.h"

namespace vx::screen {

struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// How a partly filled image is cut: from which edge it grows, or a sweep clockwise from the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

class UiBatch {
 public:
  static std::unique_ptr<UiBatch> create(std::string* error);
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  // `texturesVersion` changes whenever a texture the quads may name was made or changed (see
  // keepPicture).
  void begin(glm::ivec2 framebufferSize, std::uint64_t texturesVersion = 0);
  void rect(const UiRect& area, glm::vec4 colour, float cornerRadius = 0.0f);
  // `uv` is (u0, v0, u1, v1) with v0 at the top of the image.
  void image(const UiRect& area, const Texture& texture, glm::vec4 tint = glm::vec4(1.0f),
             glm::vec4 uv = {0.0f, 0.0f, 1.0f, 1.0f}, float cornerRadius = 0.0f);
  // `amount` in 0..1; with no texture the fill is a plain colour.
  void filled(const UiRect& area, float amount, FillMethod method, glm::vec4 colour,
              const Texture* texture = nullptr, float cornerRadius = 0.0f);
  // Sends everything queued since begin(); leaves depth test and culling off, alpha blending on.
  void end();

  // Draw calls issued by the last end(), for checking that batching holds.
  int drawCalls() const { return drawCalls_; }

  // For a framebuffer that keeps its picture from one frame to the next and holds nothing but
  // the interface (a canvas of the interface's own): each frame clears it to see-through before
  // drawing, and a frame with the same quads, size and textures as the last draws nothing at
  // all, leaving the last picture, which a browser then need not take again.
  void keepPicture(bool keep);
  // The framebuffer lost its picture (hidden, resized): the next frame draws in any case.
  void forgetPicture() { kept_ = false; }
  // Whether the last end() left the picture as it was.
  bool keptLast() const { return keptLast_; }

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 colour;
    glm::vec2 local;
    glm::vec2 halfSize;
    glm::vec2 shape;
  };
  struct Run {
    GLuint texture;
    bool coverage;
    std::size_t first;
    std::size_t count;
    bool operator==(const Run&) const = default;
  };

  UiBatch() = default;
  // `visible` is the part of `area` to emit; the rounded shape stays that of the whole area.
  void push(const UiRect& area, const UiRect& visible, const Texture& texture, glm::vec4 uv,
            glm::vec4 colour, float cornerRadius, float radialAmount);
  void flush();
  // Empties the queue for the next frame, keeping what was drawn where the picture is kept.
  void finish();
  bool sameAsKept() const;

  ShaderProgram program_;
  Texture white_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  glm::ivec2 size_{0};
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  int drawCalls_ = 0;
  std::uint64_t texturesVersion_ = 0;
  bool keepPicture_ = false;
  // What the kept picture was drawn from.
  bool kept_ = false;
  bool keptLast_ = false;
  glm::ivec2 keptSize_{0};
  std::uint64_t keptTextures_ = 0;
  std::vector<Vertex> keptVertices_;
  std::vector<Run> keptRuns_;
};

}  // namespace vx::screen
