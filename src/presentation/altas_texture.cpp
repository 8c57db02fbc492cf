// The atlas picture's scale and offset, drawn once.
#include "presentation/altas_texture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "interface/asset_values.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void AltasTexture::start() {
  rend = object().get<vx::MeshRenderer>();
  if (rend) rend->material.mainTexture = mytexture;
  vx::Random& random = world().random();
  // The smallest scale, the first, is never drawn.
  const std::int32_t i = random.range(1, 10);
  const float r = random.range(0.1f, 2.0f);
  if (!rend || static_cast<std::size_t>(i) >= randomScale.size()) return;
  // The clock's cosine can make the tiling negative or zero, which mirrors or flattens the picture.
  const float c = std::cos(static_cast<float>(world().time().time));
  const float scale = c * randomScale[static_cast<std::size_t>(i)];
  rend->material.mainTextureScale = {scale, scale};
  rend->material.mainTextureOffset = {r, r};
}

void AltasTexture::describe(vx::TypeBuilder<AltasTexture>& t) {
  t.name("AltasTexture")
      .field("mytexture", &AltasTexture::mytexture)
      .field("rend", &AltasTexture::rend)
      .field("randomScale", &AltasTexture::randomScale);
}

}  // namespace game
