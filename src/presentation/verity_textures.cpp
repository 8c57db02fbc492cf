// The random texture and tiling of a surface, and the re-rolls the scene may bind.
#include "presentation/verity_textures.h"

#include <cmath>
#include <cstddef>

#include "interface/asset_values.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

// Picks a texture and a tiling once at set-up, mixing random draws with the clock; EnemyJelly and
// ChangeColor later replace the texture or the glow on the same renderer.
void VerityTextures::start() {
  rend = object().get<vx::MeshRenderer>();
  vx::Random& random = world().random();
  randTexture = random.range(0, static_cast<std::int32_t>(texture.size()));
  // With an empty list randTexture is not a valid index, so this test must come before the lookup.
  if (rend && !texture.empty()) {
    rend->material.mainTexture = texture[static_cast<std::size_t>(randTexture)];
  }
  const float a = random.range(1.0f, 1.7f);
  const float b = random.range(1.0f, 1.7f);
  const auto now = static_cast<float>(world().time().time);
  // The cosine and sine shift each factor by up to 1 either way. At time 0 with a = 1.2 and b =
  // 1.5, x is 2.5 and y is 1.2; case 1 then makes y 2.2.
  float x = b + std::cos(now);
  float y = a + std::sin(now);
  switch (random.range(0, 6)) {
    case 0:
      break;
    case 1:
      y += 1;
      break;
    case 2:
      x += 1;
      break;
    // Every other draw drops the computed tiling and shows the texture once across the surface.
    default:
      x = 1;
      y = 1;
      break;
  }
  if (rend) rend->material.mainTextureScale = {x, y};
}

// May pick the texture already worn; randTexture keeps the set-up choice.
void VerityTextures::EnemyJelly() {
  if (!rend || texture.empty()) return;
  const std::int32_t pick = world().random().range(0, static_cast<std::int32_t>(texture.size()));
  rend->material.mainTexture = texture[static_cast<std::size_t>(pick)];
}

void VerityTextures::ChangeColor() {
  vx::Random& random = world().random();
  const std::int32_t r = random.range(0, 255);
  const std::int32_t g = random.range(0, 255);
  const std::int32_t b = random.range(0, 255);
  if (rend) rend->material.setColor("_EmisColor", vx::Color::fromBytes(r, g, b, 255));
}

void VerityTextures::describe(vx::TypeBuilder<VerityTextures>& t) {
  t.name("VerityTextures")
      .field("texture", &VerityTextures::texture)
      .field("rend", &VerityTextures::rend)
      .field("RotateDirection", &VerityTextures::RotateDirection)
      .field("randTexture", &VerityTextures::randTexture)
      .field("Get_Level", &VerityTextures::Get_Level)
      .op("EnemyJelly", &VerityTextures::EnemyJelly)
      .op("ChangeColor", &VerityTextures::ChangeColor);
}

}  // namespace game
