// GPU textures the renderers share: the named pictures made in code, uploaded the first time they
// are asked for, and the game's own textures (raw images, pictures), uploaded again whenever their
// revision changes and dropped once the game lets go of them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "frontend/screen/gl/sparse_backdrop.h"
#include "frontend/screen/gl/texture.h"
#include "platform/texture.h"

namespace vx::screen {

class TextureCache {
 public:
  const Texture& surface(std::string_view name);
  // The same picture without mipmaps, for full-screen backdrops: they are never shrunk much, and
  // a software renderer pays dearly for trilinear filtering over every pixel of the screen.
  const Texture& backdrop(std::string_view name);
  // Where that picture is not black, for drawing it sparsely (see SparseBackdrop).
  const LitCells& backdropCells(std::string_view name);
  const Texture& sprite(std::string_view name, bool flipX = false, bool flipY = false);
  // nullptr for a texture with no pixels.
  const Texture* game(const std::shared_ptr<vx::Texture>& texture);
  // A texture of each kind a mesh or the interface may be given: a surface, a sprite, and game
  // pictures with sides of a power of two and not. A software renderer compiles its shaders anew
  // for each kind, so the renderers draw them all once before play.
  std::vector<const Texture*> kinds();
  // Forgets uploads of game textures that no longer exist.
  void collect();
  std::size_t gameTextureCount() const { return game_.size(); }
  // Counts the textures made or changed: a picture drawn from the same ones at the same
  // count looks the same.
  std::uint64_t version() const { return version_; }

 private:
  struct Upload {
    std::weak_ptr<vx::Texture> source;
    std::uint32_t revision = 0;
    Texture texture;
  };
  std::map<std::string, Texture, std::less<>> surfaces_;
  struct NamedBackdrop {
    Texture texture;
    LitCells cells;
  };
  const NamedBackdrop& namedBackdrop(std::string_view name);
  std::map<std::string, NamedBackdrop, std::less<>> backdrops_;
  std::map<std::tuple<std::string, bool, bool>, Texture> sprites_;
  std::map<const vx::Texture*, Upload> game_;
  std::vector<Texture> pictureKinds_;
  std::uint64_t version_ = 0;
};

}  // namespace vx::screen
