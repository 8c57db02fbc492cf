/*
 * Makes textures on first request and hands out references into maps, whose entries stay put while
 * others are added. Named pictures are looked up by name and stay for the life of the cache. Game
 * textures are looked up by address, then checked against a weak pointer and a revision at each
 * request. Uploads made on these paths raise the version count.
 */
#include "frontend/screen/texture_cache.h"

#include "frontend/screen/named_images.h"

namespace vx::screen {

const Texture& TextureCache::surface(std::string_view name) {
  auto found = surfaces_.find(name);
  if (found == surfaces_.end()) {
    found = surfaces_.emplace(std::string(name), Texture(surfaceImage(name))).first;
    ++version_;
  }
  return found->second;
}

const TextureCache::NamedBackdrop& TextureCache::namedBackdrop(std::string_view name) {
  auto found = backdrops_.find(name);
  if (found == backdrops_.end()) {
    // The image is generated once and serves both the upload and the search for lit cells.
    const Image image = surfaceImage(name);
    found = backdrops_
                .emplace(std::string(name), NamedBackdrop{Texture(image, {true, false}),
                                                          litCells(image, sparseCellTexels(name))})
                .first;
    ++version_;
  }
  return found->second;
}

const Texture& TextureCache::backdrop(std::string_view name) { return namedBackdrop(name).texture; }

const LitCells& TextureCache::backdropCells(std::string_view name) {
  return namedBackdrop(name).cells;
}

const Texture& TextureCache::sprite(std::string_view name, bool flipX, bool flipY) {
  // Each flip combination of a sprite is an upload of its own.
  const auto key = std::make_tuple(std::string(name), flipX, flipY);
  auto found = sprites_.find(key);
  if (found == sprites_.end()) {
    Image image = spriteImage(name);
    if (flipX || flipY) image = mirrored(image, flipX, flipY);
    found = sprites_.emplace(key, Texture(image, {false, true})).first;
    ++version_;
  }
  return found->second;
}

// The pointer returned leads into the map entry: a new revision replaces the texture in place, and
// collect() ends the pointer's life once the source is gone.
const Texture* TextureCache::game(const std::shared_ptr<vx::Texture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < static_cast<std::size_t>(texture->width * texture->height * 4))
    return nullptr;
  Upload& upload = game_[texture.get()];
  // The same address may belong to a new texture once the old one is gone.
  const bool stale = upload.source.lock() != texture;
  if (stale || !upload.texture.valid() || upload.revision != texture->revision) {
    Image image(texture->width, texture->height);
    image.rgba = texture->rgba;
    upload.texture = Texture(image, {false, true});
    upload.source = texture;
    upload.revision = texture->revision;
    ++version_;
  }
  return &upload.texture;
}

std::vector<const Texture*> TextureCache::kinds() {
  // Filled once and never grown again, so the pointers handed out below stay valid.
  if (pictureKinds_.empty()) {
    // Uploaded as game() uploads them.
    for (const int side : {16, 12})
      pictureKinds_.emplace_back(Image(side, side), TextureOptions{false, true});
  }
  std::vector<const Texture*> out = {&surface("stripes"), &sprite("glow")};
  for (const Texture& picture : pictureKinds_) out.push_back(&picture);
  return out;
}

void TextureCache::collect() {
  for (auto it = game_.begin(); it != game_.end();) {
    it = it->second.source.expired() ? game_.erase(it) : std::next(it);
  }
}

}  // namespace vx::screen
