// An RGBA8 image, or a coverage image in one channel, in a GL texture. Move-only; the texture is
// deleted with the object.
#pragma once

#include <GLES3/gl3.h>

#include "frontend/screen/texture_gen.h"

namespace vx::screen {

struct TextureOptions {
  bool repeat = true;   // otherwise clamp to the edge (atlases, sprites)
  bool mipmaps = true;  // trilinear minification
};

class Texture {
 public:
  Texture() = default;
  explicit Texture(const Image& image, TextureOptions options = {});
  // Clamped and not mipmapped. Samples hold the coverage in red; see coverage().
  explicit Texture(const CoverageImage& image);
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  bool valid() const { return id_ != 0; }
  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The texture holds coverage alone: shaders read it as white with the red channel's alpha.
  bool coverage() const { return coverage_; }
  void bind(int unit) const;

 private:
  void release();

  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool coverage_ = false;
};

}  // namespace vx::screen
