// Mostly black backdrop layers (star fields) drawn only where they have something to add: only
// the rectangles of the tiled texture with light in them are drawn, added onto the full-screen
// backdrop. A software renderer shades a few percent of the screen instead
// of all of it, for the same picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/gl/backdrop.h"
#include "frontend/screen/gl/shader.h"
#include "frontend/screen/texture_gen.h"

namespace vx::screen {

// A block of a picture's texels.
struct TexelRect {
  glm::ivec2 origin{0};
  glm::ivec2 size{0};
  bool operator==(const TexelRect&) const = default;
};

// Where a picture is lit, as few rectangles as the cells allow: a star is one small quad rather
// than the several cells it touches, since a software renderer pays for every triangle it sets up.
struct LitCells {
  glm::ivec2 textureSize{0};
  std::vector<TexelRect> rects;  // never overlapping, so each texel is added once
  bool sparse = false;  // the cells tile the picture exactly and under a quarter of them are lit
};

// The cells of a tiling picture that hold anything but black, widened by one texel on every side
// (wrapping around) so that bilinear filtering next to a cell's edge is inside it too: everywhere
// else the picture samples exactly black. Neighbouring lit cells are merged into rectangles.
LitCells litCells(const Image& image, int cellTexels = 1);

class SparseBackdrop {
 public:
  // Beyond this many rectangles on screen (a picture repeated many times) the full-screen pass
  // is cheaper than the vertices.
  static constexpr std::size_t kMaxRects = 6000;

  static std::unique_ptr<SparseBackdrop> create(std::string* error);
  ~SparseBackdrop();
  SparseBackdrop(const SparseBackdrop&) = delete;
  SparseBackdrop& operator=(const SparseBackdrop&) = delete;

  void begin();
  // Queues the lit rectangles of `layer` that show on screen, its texture being the picture
  // `cells` came from. Queues nothing and returns false when that would pass kMaxRects in all.
  bool add(const BackdropLayer& layer, const LitCells& cells);
  // Adds the queued layers onto the colour buffer at the far plane, where the depth buffer is
  // still clear, without writing depth; returns the draw calls.
  int draw();

 private:
  struct Queued {
    BackdropLayer layer;
    glm::vec2 texelSize;
    std::size_t first;
    std::size_t count;
  };
  SparseBackdrop() = default;
  ShaderProgram program_;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::vector<TexelRect> rects_;    // in texels, beyond the texture for its repeats
  std::vector<glm::vec2> corners_;  // four texel positions a rectangle
  std::vector<Queued> queued_;
};

}  // namespace vx::screen
