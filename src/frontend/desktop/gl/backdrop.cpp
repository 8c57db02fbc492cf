// The backdrop pass.
#include "frontend/desktop/gl/backdrop.h"

#include <algorithm>

#include "frontend/desktop/shaders/backdrop_shader.h"

namespace vx::desktop {
namespace {

// The uniform names of one layer slot, written out in full so that draw() builds no strings for
// each layer.
struct LayerUniforms {
  const char* offset;
  const char* scale;
  const char* tint;
  const char* texture;
};
constexpr LayerUniforms kLayerUniforms[Backdrop::kLayersPerPass] = {
    {"uOffset[0]", "uScale[0]", "uTint[0]", "uTexture[0]"},
    {"uOffset[1]", "uScale[1]", "uTint[1]", "uTexture[1]"},
    {"uOffset[2]", "uScale[2]", "uTint[2]", "uTexture[2]"}};
// Entry n - 1 goes in front of both stages of the program that sums n layers. The #version line
// has to come first in a shader, so the define follows it.
constexpr const char* kHeaders[Backdrop::kLayersPerPass] = {"#version 300 es\n#define LAYERS 1\n",
                                                            "#version 300 es\n#define LAYERS 2\n",
                                                            "#version 300 es\n#define LAYERS 3\n"};

}  // namespace

// Compiles one program per layer count up front; the first that fails ends the creation with null.
std::unique_ptr<Backdrop> Backdrop::create(std::string* error) {
  std::unique_ptr<Backdrop> backdrop(new Backdrop());
  for (std::size_t n = 0; n < kLayersPerPass; ++n) {
    const std::string header = kHeaders[n];
    ShaderProgram& program = backdrop->programs_[n];
    program = ShaderProgram::build(header + shaders::kBackdropVertex,
                                   header + shaders::kBackdropFragment, error);
    if (!program.valid()) return nullptr;
  }
  glGenVertexArrays(1, &backdrop->vao_);
  return backdrop;
}

Backdrop::~Backdrop() {
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

// Five layers take two passes: three with programs_[2], then two with programs_[1], returning 2.
// An empty list draws nothing and leaves the old pixels in place.
int Backdrop::draw(const std::vector<BackdropLayer>& layers) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // The first pass must overwrite, whatever blending an earlier pass left on.
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  int calls = 0;
  // More layers than one pass takes are added on in further passes.
  for (std::size_t first = 0; first < layers.size(); first += kLayersPerPass) {
    const std::size_t count = std::min<std::size_t>(kLayersPerPass, layers.size() - first);
    ShaderProgram& program = programs_[count - 1];
    program.use();
    for (std::size_t i = 0; i < count; ++i) {
      const BackdropLayer& layer = layers[first + i];
      const LayerUniforms& names = kLayerUniforms[i];
      program.set(names.offset, layer.offset);
      program.set(names.scale, layer.scale);
      program.set(names.tint, layer.tint);
      program.set(names.texture, static_cast<int>(i));
      layer.texture->bind(static_cast<int>(i));
    }
    // Later passes add to the first. Blending is still on at return when there were more than
    // kLayersPerPass layers.
    if (first > 0) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++calls;
  }
  // Leaves unit 0 active for later code that binds a texture without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return calls;
}

}  // namespace vx::desktop
