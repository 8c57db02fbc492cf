/*
 * Keeps a material's named colours and describes the renderers and lights by field name. The mesh
 * renderer's description reaches through to its material, so a write there changes the same data
 * the renderer draws from. Random colours take their draws from the caller's generator and so
 * advance its state.
 */
#include "platform/render_attributes.h"

#include "platform/random.h"

namespace vx {

void Material::setColor(std::string_view property, Color value) {
  // Setting a name again replaces its colour.
  colors_.insert_or_assign(std::string(property), value);
}

Color Material::getColor(std::string_view property) const {
  // A lookup adds no entry, so reading a missing colour leaves hasColor false for it.
  auto found = colors_.find(property);
  return found == colors_.end() ? Color{0, 0, 0, 1} : found->second;
}

bool Material::hasColor(std::string_view property) const { return colors_.count(property) > 0; }

// The material's attributes read as the renderer's fields, so the console reads what the
// picture shows.
void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
  // "color" is the material's own member, while "_EmisColor" lives in the named map: it reads as
  // opaque black until set, and writing it creates the entry.
  t.name("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .property<Color>(
          "color", [](const MeshRenderer& m) { return m.material.color; },
          [](MeshRenderer& m, Color c) { m.material.color = c; })
      .property<Color>(
          "_EmisColor", [](const MeshRenderer& m) { return m.material.getColor("_EmisColor"); },
          [](MeshRenderer& m, Color c) { m.material.setColor("_EmisColor", c); })
      .property<Vec2>(
          "mainTextureOffset", [](const MeshRenderer& m) { return m.material.mainTextureOffset; },
          [](MeshRenderer& m, Vec2 v) { m.material.mainTextureOffset = v; })
      .property<Vec2>(
          "mainTextureScale", [](const MeshRenderer& m) { return m.material.mainTextureScale; },
          [](MeshRenderer& m, Vec2 v) { m.material.mainTextureScale = v; });
}

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
  t.name("SpriteRenderer")
      .field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY);
}

void Light::describe(TypeBuilder<Light>& t) {
  t.name("Light")
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range);
}

Color randomColorHsv(Random& random, float hueMin, float hueMax, float saturationMin,
                     float saturationMax, float valueMin, float valueMax) {
  // Separate statements fix the order of draws as hue, saturation, value; as call arguments their
  // order would be unspecified, and one seed could give different colours.
  const float h = random.range(hueMin, hueMax);
  const float s = random.range(saturationMin, saturationMax);
  const float v = random.range(valueMin, valueMax);
  return Color::fromHsv(h, s, v);
}

}  // namespace vx
