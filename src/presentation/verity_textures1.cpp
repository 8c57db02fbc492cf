// The random texture of a surface.
#include "presentation/verity_textures1.h"

#include <cstddef>

#include "interface/asset_values.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Chooses one texture at random when the object starts and puts it on the object's own renderer,
// leaving the tiling alone.
void VerityTextures1::start() {
  rend = object().get<vx::MeshRenderer>();
  randTexture = world().random().range(0, static_cast<std::int32_t>(texture.size()));
  // An empty list or a missing renderer leaves the material as it was; randTexture is drawn either
  // way.
  if (rend && !texture.empty()) {
    rend->material.mainTexture = texture[static_cast<std::size_t>(randTexture)];
  }
}

void VerityTextures1::describe(vx::TypeBuilder<VerityTextures1>& t) {
  t.name("VerityTextures1")
      .field("texture", &VerityTextures1::texture)
      .field("rend", &VerityTextures1::rend)
      .field("randTexture", &VerityTextures1::randTexture);
}

}  // namespace game
