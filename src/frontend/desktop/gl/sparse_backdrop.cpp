// The sparse backdrop pass.
#include "frontend/desktop/gl/sparse_backdrop.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "frontend/desktop/shaders/sparse_backdrop_shader.h"

namespace vx::desktop {
namespace {

// The remainder of a negative number is negative in C++, hence the second step: x = -1 in a
// picture 64 wide gives 63. Alpha is ignored.
bool lit(const Image& image, int x, int y) {
  const int wx = (x % image.width + image.width) % image.width;
  const int wy = (y % image.height + image.height) % image.height;
  const glm::u8vec4 p = image.pixel(wx, wy);
  return p.x != 0 || p.y != 0 || p.z != 0;
}

// The loops run one texel past the cell on each side, so a cell of 4 looks at 6x6 texels.
bool anyLit(const Image& image, int x0, int y0, int size) {
  for (int y = y0 - 1; y <= y0 + size; ++y) {
    for (int x = x0 - 1; x <= x0 + size; ++x) {
      if (lit(image, x, y)) return true;
    }
  }
  return false;
}

}  // namespace

LitCells litCells(const Image& image, int cellTexels) {
  LitCells cells;
  cells.cellTexels = cellTexels;
  cells.textureSize = {image.width, image.height};
  // A picture that can't be cut into whole cells comes back with no origins and sparse false,
  // which add() refuses.
  if (cellTexels <= 0 || image.width <= 0 || image.height <= 0 || image.width % cellTexels != 0 ||
      image.height % cellTexels != 0)
    return cells;
  for (int y = 0; y < image.height; y += cellTexels) {
    for (int x = 0; x < image.width; x += cellTexels) {
      if (anyLit(image, x, y, cellTexels)) cells.origins.emplace_back(x, y);
    }
  }
  const std::size_t grid = static_cast<std::size_t>(image.width / cellTexels) *
                           static_cast<std::size_t>(image.height / cellTexels);
  // A 64x64 picture in cells of 4 has 256 of them: 63 lit cells count as sparse, 64 do not.
  cells.sparse = cells.origins.size() * 4 < grid;
  return cells;
}

std::unique_ptr<SparseBackdrop> SparseBackdrop::create(std::string* error) {
  std::unique_ptr<SparseBackdrop> pass(new SparseBackdrop());
  pass->program_ =
      ShaderProgram::build(shaders::kSparseBackdropVertex, shaders::kSparseBackdropFragment, error);
  if (!pass->program_.valid()) return nullptr;
  // Two triangles a cell, the same order for every cell: the indices are made once.
  std::vector<std::uint32_t> indices;
  indices.reserve(kMaxCells * 6);
  for (std::uint32_t cell = 0; cell < kMaxCells; ++cell) {
    // Cell 1 owns vertices 4 to 7 and gets the indices 4, 5, 6, 6, 5, 7. draw() must write its
    // corners in the matching order.
    const std::uint32_t v = cell * 4;
    indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
  }
  glGenVertexArrays(1, &pass->vao_);
  glGenBuffers(1, &pass->vertexBuffer_);
  glGenBuffers(1, &pass->indexBuffer_);
  glBindVertexArray(pass->vao_);
  // The vertex array records this binding, so it has to be bound first; draw() then gets the
  // indices by binding the array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Corner));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Corner, corner)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Corner, cell)));
  glBindVertexArray(0);
  return pass;
}

SparseBackdrop::~SparseBackdrop() {
  if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

// Starts a new frame's queue. draw() doesn't empty it, so without this call the earlier layers
// would be drawn again.
void SparseBackdrop::begin() {
  cells_.clear();
  queued_.clear();
}

// The queue keeps the layer's texture pointer, so the texture must live until draw(). A zero scale
// shows no area and is refused.
bool SparseBackdrop::add(const BackdropLayer& layer, const LitCells& cells) {
  if (!cells.sparse || layer.scale.x == 0.0f || layer.scale.y == 0.0f) return false;
  // The texels on screen: the viewport spans offset .. offset + scale in texture repeats.
  const glm::vec2 size(cells.textureSize);
  // An upper bound on the repeats touched, with 2 more for the partly shown ones at the ends. It
  // turns away hopeless layers before the loops run: a scale of 10x10 with 200 lit cells gives 12
  // * 12 * 200 = 28800, above 24000. The limit is four times kMaxCells because the bound also
  // counts cells off screen.
  const glm::vec2 repeats = glm::abs(layer.scale) + 2.0f;
  if (repeats.x * repeats.y * static_cast<float>(cells.origins.size()) >
      static_cast<float>(4 * kMaxCells))
    return false;
  const glm::vec2 a = layer.offset * size, b = (layer.offset + layer.scale) * size;
  // A negative scale mirrors the layer and puts b before a, so the corners are sorted.
  const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
  const auto cell = static_cast<float>(cells.cellTexels);
  // Floor, not truncation, so that an offset of -0.25 starts in repeat -1. Repeats taken in
  // needlessly are dropped by the test on each cell.
  const glm::ivec2 firstRepeat(glm::floor((low - cell) / size));
  const glm::ivec2 lastRepeat(glm::floor(high / size));
  const std::size_t start = cells_.size();
  for (int ry = firstRepeat.y; ry <= lastRepeat.y; ++ry) {
    for (int rx = firstRepeat.x; rx <= lastRepeat.x; ++rx) {
      const glm::vec2 repeat = glm::vec2(rx, ry) * size;
      for (const glm::ivec2& origin : cells.origins) {
        const glm::vec2 at = repeat + glm::vec2(origin);
        if (at.x >= high.x || at.y >= high.y || at.x + cell <= low.x || at.y + cell <= low.y)
          continue;
        // Takes back this layer's cells only; the layers queued before it stay whole.
        if (cells_.size() >= kMaxCells) {
          cells_.resize(start);
          return false;
        }
        cells_.push_back(at);
      }
    }
  }
  // A layer with no cell in view is still queued with a count of 0 and reported as handled.
  queued_.push_back({layer, 1.0f / size, cell, start, cells_.size() - start});
  return true;
}

// Only adds light, so the full-screen backdrop has to be drawn first. Blending stays on
// afterwards.
int SparseBackdrop::draw() {
  if (cells_.empty()) return 0;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  program_.use();
  program_.set("uTexture", 0);
  // Every cell as four corners of its own rather than as an instance of one quad: a software
  // renderer runs its whole vertex pipeline once per instance, which for thousands of tiny
  // cells cost more than shading them.
  corners_.clear();
  corners_.reserve(cells_.size() * 4);
  for (const glm::vec2& cell : cells_) {
    for (const glm::vec2 corner :
         {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)})
      corners_.push_back({corner, cell});
  }
  // One upload holds the cells of all the layers. The array buffer is not part of the vertex
  // array's state, so it is bound again for glBufferData.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(Corner)),
               corners_.data(), GL_STREAM_DRAW);
  int calls = 0;
  // A layer's indices start at its first cell: with first = 10 the byte offset is 10 * 6 * 4 =
  // 240.
  for (const Queued& q : queued_) {
    if (q.count == 0) continue;
    program_.set("uTexelSize", q.texelSize);
    program_.set("uCellTexels", q.cellTexels);
    program_.set("uOffset", q.layer.offset);
    program_.set("uScale", q.layer.scale);
    program_.set("uTint", q.layer.tint);
    q.layer.texture->bind(0);
    // Each layer draws its own stretch of the cells.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(q.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(q.first * 6 * sizeof(std::uint32_t)));
    ++calls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace vx::desktop
