// Uploading generated images as textures.
#include "frontend/screen/gl/texture.h"

#include <utility>

#include "frontend/screen/gl/mip_levels.h"

namespace vx::screen {

namespace {

// A new texture, bound, with level 0 from tightly packed rows, filtered linearly; its minifying
// filter is the caller's to set.
GLuint upload(GLint internalFormat, GLenum format, int width, int height, const void* texels,
              bool repeat) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed; odd widths would otherwise be read with 4-byte row padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
               texels);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}

}  // namespace

// An empty image leaves id_ at 0, so valid() is false, though width_ and height_ still hold what
// the image gave.
Texture::Texture(const Image& image, TextureOptions options)
    : width_(image.width), height_(image.height) {
  if (image.width <= 0 || image.height <= 0) return;
  // upload() leaves the texture bound, and the calls below act on that binding.
  id_ = upload(GL_RGBA8, GL_RGBA, image.width, image.height, image.rgba.data(), options.repeat);
  if (options.mipmaps) {
    const Image* source = &image;
    Image level;
    // The chain must run down to 1 by 1, or GL treats the texture as incomplete under a mipmapped
    // filter. For an 8 by 2 image GL expects 4 by 1, 2 by 1 and 1 by 1 as levels 1 to 3.
    for (int index = 1; source->width > 1 || source->height > 1; ++index) {
      // The new level is computed in full before it replaces `level`, which `source` points at
      // from the second pass on.
      level = nextMipLevel(*source);
      source = &level;
      glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, level.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    // GL's default minifying filter wants mip levels, so with level 0 alone this must be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

Texture::Texture(const CoverageImage& image)
    : width_(image.width), height_(image.height), coverage_(true) {
  if (image.width <= 0 || image.height <= 0) return;
  id_ = upload(GL_R8, GL_RED, image.width, image.height, image.values.data(), false);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
}

Texture::~Texture() { release(); }

// The source is left with id 0, so its destructor deletes nothing.
Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0u)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      coverage_(std::exchange(other.coverage_, false)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  // Without this check, a self-move would delete the texture it should keep.
  if (this != &other) {
    release();
    id_ = std::exchange(other.id_, 0u);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    coverage_ = std::exchange(other.coverage_, false);
  }
  return *this;
}

// `unit` stays the active one afterwards, so later texture binds, uploads included, land on it.
void Texture::bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, id_);
}

void Texture::release() {
  if (id_ != 0) glDeleteTextures(1, &id_);
  // Zeroed so that a second release cannot delete a name GL has since reused.
  id_ = 0;
}

}  // namespace vx::screen
