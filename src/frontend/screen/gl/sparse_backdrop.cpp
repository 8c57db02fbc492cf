// The sparse backdrop pass.
#include "frontend/screen/gl/sparse_backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "frontend/screen/shaders/sparse_backdrop_shader.h"

namespace vx::screen {
namespace {

bool lit(const Image& image, int x, int y) {
  const int wx = (x % image.width + image.width) % image.width;
  const int wy = (y % image.height + image.height) % image.height;
  const glm::u8vec4 p = image.pixel(wx, wy);
  return p.x != 0 || p.y != 0 || p.z != 0;
}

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
  LitCells lit;
  lit.textureSize = {image.width, image.height};
  if (cellTexels <= 0 || image.width <= 0 || image.height <= 0 || image.width % cellTexels != 0 ||
      image.height % cellTexels != 0)
    return lit;
  const int columns = image.width / cellTexels, rows = image.height / cellTexels;
  std::size_t litCount = 0;
  // Each row's runs of lit cells; a run spanning just what a rectangle ending on the row above
  // spans makes that rectangle taller instead of starting one of its own.
  std::vector<TexelRect> growing, grown;
  for (int row = 0; row < rows; ++row) {
    const int y = row * cellTexels;
    for (int column = 0; column < columns;) {
      if (!anyLit(image, column * cellTexels, y, cellTexels)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && anyLit(image, column * cellTexels, y, cellTexels)) ++column;
      litCount += static_cast<std::size_t>(column - start);
      const TexelRect run{{start * cellTexels, y}, {(column - start) * cellTexels, cellTexels}};
      const auto above = std::find_if(growing.begin(), growing.end(), [&](const TexelRect& r) {
        return r.origin.x == run.origin.x && r.size.x == run.size.x;
      });
      if (above == growing.end()) {
        grown.push_back(run);
      } else {
        grown.push_back({above->origin, above->size + glm::ivec2(0, cellTexels)});
        growing.erase(above);
      }
    }
    lit.rects.insert(lit.rects.end(), growing.begin(), growing.end());
    growing.swap(grown);
    grown.clear();
  }
  lit.rects.insert(lit.rects.end(), growing.begin(), growing.end());
  lit.sparse = litCount * 4 < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
  return lit;
}

std::unique_ptr<SparseBackdrop> SparseBackdrop::create(std::string* error) {
  std::unique_ptr<SparseBackdrop> pass(new SparseBackdrop());
  pass->program_ =
      ShaderProgram::build(shaders::kSparseBackdropVertex, shaders::kSparseBackdropFragment, error);
  if (!pass->program_.valid()) return nullptr;
  // Two triangles a rectangle, the same order for every one: the indices are made once.
  std::vector<std::uint32_t> indices;
  indices.reserve(kMaxRects * 6);
  for (std::uint32_t rect = 0; rect < kMaxRects; ++rect) {
    const std::uint32_t v = rect * 4;
    indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
  }
  glGenVertexArrays(1, &pass->vao_);
  glGenBuffers(1, &pass->vertexBuffer_);
  glGenBuffers(1, &pass->indexBuffer_);
  glBindVertexArray(pass->vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
  glBindVertexArray(0);
  return pass;
}

SparseBackdrop::~SparseBackdrop() {
  if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

void SparseBackdrop::begin() {
  rects_.clear();
  queued_.clear();
}

bool SparseBackdrop::add(const BackdropLayer& layer, const LitCells& cells) {
  if (!cells.sparse || layer.scale.x == 0.0f || layer.scale.y == 0.0f) return false;
  // The texels on screen: the viewport spans offset .. offset + scale in texture repeats.
  const glm::vec2 size(cells.textureSize);
  const glm::vec2 repeats = glm::abs(layer.scale) + 2.0f;
  if (repeats.x * repeats.y * static_cast<float>(cells.rects.size()) >
      static_cast<float>(4 * kMaxRects))
    return false;
  const glm::vec2 a = layer.offset * size, b = (layer.offset + layer.scale) * size;
  const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
  // Every rectangle lies inside one repeat of the picture.
  const glm::ivec2 firstRepeat(glm::floor(low / size));
  const glm::ivec2 lastRepeat(glm::floor(high / size));
  const std::size_t start = rects_.size();
  for (int ry = firstRepeat.y; ry <= lastRepeat.y; ++ry) {
    for (int rx = firstRepeat.x; rx <= lastRepeat.x; ++rx) {
      const glm::ivec2 repeat = glm::ivec2(rx, ry) * cells.textureSize;
      for (const TexelRect& rect : cells.rects) {
        const glm::vec2 from(repeat + rect.origin), to = from + glm::vec2(rect.size);
        if (from.x >= high.x || from.y >= high.y || to.x <= low.x || to.y <= low.y) continue;
        if (rects_.size() >= kMaxRects) {
          rects_.resize(start);
          return false;
        }
        rects_.push_back({repeat + rect.origin, rect.size});
      }
    }
  }
  queued_.push_back({layer, 1.0f / size, start, rects_.size() - start});
  return true;
}

int SparseBackdrop::draw() {
  if (rects_.empty()) return 0;
  // At the far plane, behind whatever the depth buffer holds: drawn after the opaque meshes, the
  // sky's pixels under them fail the depth test before they are shaded.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  program_.use();
  program_.set("uTexture", 0);
  // Every rectangle as four corners of its own rather than as an instance of one quad: a
  // software renderer runs its whole vertex pipeline once per instance, which for thousands of
  // tiny quads cost more than shading them. The corners are whole texel numbers, so
  // neighbouring rectangles share their edges exactly.
  corners_.clear();
  corners_.reserve(rects_.size() * 4);
  for (const TexelRect& rect : rects_) {
    const glm::vec2 from(rect.origin), to = from + glm::vec2(rect.size);
    corners_.insert(corners_.end(), {from, {to.x, from.y}, {from.x, to.y}, to});
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(glm::vec2)),
               corners_.data(), GL_STREAM_DRAW);
  int calls = 0;
  for (const Queued& q : queued_) {
    if (q.count == 0) continue;
    program_.set("uTexelSize", q.texelSize);
    program_.set("uOffset", q.layer.offset);
    program_.set("uScale", q.layer.scale);
    program_.set("uTint", q.layer.tint);
    q.layer.texture->bind(0);
    // Each layer draws its own stretch of the rectangles.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(q.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(q.first * 6 * sizeof(std::uint32_t)));
    ++calls;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  return calls;
}

}  // namespace vx::screen
