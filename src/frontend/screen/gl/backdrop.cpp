// The backdrop pass.
#include "frontend/screen/gl/backdrop.h"

#include <algorithm>
#include <cstdint>

#include "frontend/screen/shaders/backdrop_shader.h"

namespace vx::screen {
namespace {

// The uniform names of one sharp slot. The row's index in the table below is also the slot's
// texture unit.
struct SharpUniforms {
  const char* offset;
  const char* scale;
  const char* tint;
  const char* texture;
};
constexpr SharpUniforms kSharpUniforms[Backdrop::kSharpPerPass] = {
    {"uOffset[0]", "uScale[0]", "uTint[0]", "uTexture[0]"},
    {"uOffset[1]", "uScale[1]", "uTint[1]", "uTexture[1]"},
    {"uOffset[2]", "uScale[2]", "uTint[2]", "uTexture[2]"}};
// Indexed by how many layers of the kind a pass draws, zero included, hence one entry more than
// the limit.
constexpr const char* kSharpDefines[Backdrop::kSharpPerPass + 1] = {
    "#define SHARP 0\n", "#define SHARP 1\n", "#define SHARP 2\n", "#define SHARP 3\n"};
constexpr const char* kSoftDefines[Backdrop::kSoftPerPass + 1] = {"#define SOFT 0\n",
                                                                  "#define SOFT 1\n"};
// The first unit after the sharp layers' 0 to 2, so a mixed pass never puts two textures on one
// unit.
constexpr int kSoftUnit = Backdrop::kSharpPerPass;

}  // namespace

std::unique_ptr<Backdrop> Backdrop::create() {
  std::unique_ptr<Backdrop> backdrop(new Backdrop());
  // No program yet: each is built when a sky first needs it. One costs the driver about a
  // megabyte, and the game's skies are drawn sparsely and never need one.
  glGenVertexArrays(1, &backdrop->vao_);
  glGenBuffers(1, &backdrop->vertices_);
  glGenBuffers(1, &backdrop->indices_);
  return backdrop;
}

// The version directive must be the first thing in a GLSL ES 3.00 source, so the defines go
// between it and the shader body. Both stages get the same header and so agree on the layer
// counts.
bool Backdrop::build(std::size_t sharp, std::size_t soft, std::string* error) {
  const std::string header =
      std::string("#version 300 es\n") + kSharpDefines[sharp] + kSoftDefines[soft];
  programs_[sharp][soft] = ShaderProgram::build(header + shaders::kBackdropVertex,
                                                header + shaders::kBackdropFragment, error);
  return programs_[sharp][soft].valid();
}

Backdrop::~Backdrop() {
  if (indices_ != 0) glDeleteBuffers(1, &indices_);
  if (vertices_ != 0) glDeleteBuffers(1, &vertices_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

ShaderProgram& Backdrop::program(std::size_t sharp, std::size_t soft) {
  // The game's own sources, drawn in its tests with every line in use, so this does not fail.
  if (!programs_[sharp][soft].valid()) build(sharp, soft, nullptr);
  return programs_[sharp][soft];
}

// Rounds the cell counts up so that cells are never larger than kSoftGridPixels. A 1280 by 720
// viewport gives 40 columns and 23 rows, each row about 31.3 pixels high. Corners are stored as
// fractions of the viewport, from 0 to 1.
void Backdrop::buildGrid(glm::ivec2 viewport) {
  gridFor_ = viewport;
  const int columns = std::max(1, (viewport.x + kSoftGridPixels - 1) / kSoftGridPixels);
  const int rows = std::max(1, (viewport.y + kSoftGridPixels - 1) / kSoftGridPixels);
  std::vector<glm::vec2> corners;
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= columns; ++x)
      corners.emplace_back(static_cast<float>(x) / static_cast<float>(columns),
                           static_cast<float>(y) / static_cast<float>(rows));
  }
  std::vector<std::uint32_t> order;
  // Corners lie row by row, columns + 1 to a row: with 40 columns, the corner at (0, 1) has index
  // 41.
  const auto at = [&](int x, int y) { return static_cast<std::uint32_t>(y * (columns + 1) + x); };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      order.insert(order.end(), {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y),
                                 at(x + 1, y + 1), at(x, y + 1)});
    }
  }
  // Must be read before the triangle is appended: the corner count so far is where its vertices
  // start. For 40 by 23 cells that is 41 * 24 = 984.
  triangleFirst_ = static_cast<GLint>(corners.size());
  // Twice the viewport's extent on each axis, so the long edge passes through (1, 1) and the whole
  // unit square lies inside. It is drawn without indices, so it adds none to `order`.
  corners.insert(corners.end(), {{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}});
  gridIndices_ = static_cast<GLsizei>(order.size());

  // The vertex array must be bound first, since it records both the attribute layout and the
  // element buffer. The same buffers are refilled whenever the viewport's size changes.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)),
               corners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(order.size() * sizeof(std::uint32_t)), order.data(),
               GL_STATIC_DRAW);
}

// The viewport must be set before the call, as the grid follows its size. Depth writes are back on
// afterwards, but depth testing and culling stay off, and blending stays on after a second pass;
// the next pass has to set what it needs, as LitPass::begin does. With no layers nothing is drawn
// and 0 is returned.
int Backdrop::draw(const std::vector<BackdropLayer>& layers) {
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (glm::ivec2(viewport[2], viewport[3]) != gridFor_) buildGrid({viewport[2], viewport[3]});
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  std::vector<const BackdropLayer*> sharp, soft;
  for (const BackdropLayer& layer : layers) (layer.soft ? soft : sharp).push_back(&layer);
  int calls = 0;
  // What one pass cannot take is added on in further passes.
  for (std::size_t s = 0, f = 0; s < sharp.size() || f < soft.size();) {
    // Five sharp and two soft layers take two passes: 3 + 1, then 2 + 1. The loop runs only while
    // a layer is left, so at least one count is above zero; each pass therefore makes progress and
    // the program for no layers is never asked for.
    const std::size_t sharpCount = std::min<std::size_t>(kSharpPerPass, sharp.size() - s);
    const std::size_t softCount = std::min<std::size_t>(kSoftPerPass, soft.size() - f);
    ShaderProgram& shader = program(sharpCount, softCount);
    shader.use();
    for (std::size_t i = 0; i < sharpCount; ++i) {
      const BackdropLayer& layer = *sharp[s + i];
      const SharpUniforms& names = kSharpUniforms[i];
      shader.set(names.offset, layer.offset);
      shader.set(names.scale, layer.scale);
      shader.set(names.tint, layer.tint);
      shader.set(names.texture, static_cast<int>(i));
      layer.texture->bind(static_cast<int>(i));
    }
    if (softCount > 0) {
      const BackdropLayer& layer = *soft[f];
      shader.set("uSoftOffset", layer.offset);
      shader.set("uSoftScale", layer.scale);
      shader.set("uSoftTint", layer.tint);
      shader.set("uSoftTexture", kSoftUnit);
      layer.texture->bind(kSoftUnit);
    }
    // The first pass runs unblended and overwrites the old picture; only later ones add to it.
    // Blending from the start would add last frame's colours in.
    if (calls > 0) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE);
    }
    // Soft layers need the grid's corners to sample at. A pass with sharp layers only makes do
    // with the single triangle.
    if (softCount > 0) {
      glDrawElements(GL_TRIANGLES, gridIndices_, GL_UNSIGNED_INT, nullptr);
    } else {
      glDrawArrays(GL_TRIANGLES, triangleFirst_, 3);
    }
    ++calls;
    s += sharpCount;
    f += softCount;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace vx::screen
