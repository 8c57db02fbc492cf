// Mostly black backdrop layers (star fields) drawn only where they have something to add: the
// tiled texture is cut into small cells and only the cells with light in them are drawn, added
// onto the full-screen backdrop. A software renderer shades a few percent of the screen instead
// of all of it, for the same picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/desktop/gl/backdrop.h"
#include "frontend/desktop/gl/shader.h"
#include "frontend/desktop/texture_gen.h"

namespace vx::desktop {

struct LitCells {
  int cellTexels = 4;
  glm::ivec2 textureSize{0};
  std::vector<glm::ivec2> origins;  // texel position of each cell's first corner
  bool sparse = false;  // the cells tile the picture exactly and under a quarter of them are lit
};

// The cells of a tiling picture that hold anything but black, widened by one texel on every side
// (wrapping around) so that bilinear filtering next to a cell's edge is inside it too: everywhere
// else the picture samples exactly black.
LitCells litCells(const Image& image, int cellTexels = 4);

class SparseBackdrop {
 public:
  // Beyond this many cells on screen (a picture repeated many times) the full-screen pass is
  // cheaper than the vertices.
  static constexpr std::size_t kMaxCells = 6000;

  static std::unique_ptr<SparseBackdrop> create(std::string* error);
  ~SparseBackdrop();
  SparseBackdrop(const SparseBackdrop&) = delete;
  SparseBackdrop& operator=(const SparseBackdrop&) = delete;

  void begin();
  // Queues the cells of `layer` that show on screen, its texture being the picture `cells` came
  // from. Queues nothing and returns false when that would pass kMaxCells in all.
  bool add(const BackdropLayer& layer, const LitCells& cells);
  // Adds the queued layers onto the colour buffer, depth untouched; returns the draw calls.
  int draw();

 private:
  struct Queued {
    BackdropLayer layer;
    glm::vec2 texelSize;
    float cellTexels;
    std::size_t first;
    std::size_t count;
  };
  SparseBackdrop() = default;
  ShaderProgram program_;
  GLuint vao_ = 0;
  struct Corner {
    glm::vec2 corner;  // 0..1 across the cell
    glm::vec2 cell;    // the cell's first texel
  };
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::vector<glm::vec2> cells_;  // texel origins, beyond the texture for its repeats
  std::vector<Corner> corners_;
  std::vector<Queued> queued_;
};

}  // namespace vx::desktop
