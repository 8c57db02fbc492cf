// The scrolling full-screen backdrop drawn before the scene.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/gl/shader.h"
#include "frontend/screen/gl/texture.h"

namespace vx::screen {

struct BackdropLayer {
  const Texture* texture = nullptr;  // required
  glm::vec2 offset{0.0f};            // in texture repeats
  glm::vec2 scale{1.0f};             // texture repeats across the viewport
  glm::vec4 tint{1.0f};
  // A picture without fine detail (a nebula): sampled on a coarse grid and blended in between.
  bool soft = false;
};

class Backdrop {
 public:
  static constexpr int kSharpPerPass = 3;
  static constexpr int kSoftPerPass = 1;
  // Corners of the soft layers' grid, in pixels apart at most.
  static constexpr int kSoftGridPixels = 32;

  static std::unique_ptr<Backdrop> create();
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // Covers the viewport with the sum of the layers without touching depth, replacing what is
  // there, so the colour buffer needs no clearing first. Every pixel is shaded once for up to
  // kSharpPerPass sharp and kSoftPerPass soft layers: in a software renderer each full-screen
  // pass costs about as much as the rest of the scene. Returns the number of draw calls.
  int draw(const std::vector<BackdropLayer>& layers);

 private:
  Backdrop() = default;
  void buildGrid(glm::ivec2 viewport);
  bool build(std::size_t sharp, std::size_t soft, std::string* error);
  ShaderProgram& program(std::size_t sharp, std::size_t soft);

  // [sharp][soft], built as first needed; the one with neither stays empty.
  std::array<std::array<ShaderProgram, kSoftPerPass + 1>, kSharpPerPass + 1> programs_;
  GLuint vao_ = 0;
  GLuint vertices_ = 0;  // the grid's corners, then one triangle over the whole viewport
  GLuint indices_ = 0;
  glm::ivec2 gridFor_{0};
  GLsizei gridIndices_ = 0;
  GLint triangleFirst_ = 0;
};

}  // namespace vx::screen
