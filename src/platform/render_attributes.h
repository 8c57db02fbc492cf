// Rendering attributes as data: meshes with materials (colours, named colours such as the
// emission "_EmisColor", a main texture with offset and scale), sprites and lights. The window's
// renderer draws them; the game only sets them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace vx {

class Random;

enum class Shading { Lit, Unlit, Glow /* additive, for flares and beams */, Backdrop };

struct Material {
  Color color{1, 1, 1, 1};
  Shading shading = Shading::Lit;
  // A texture made in code and named by the scene ("noise", "stripes", "starfield"), or a picture.
  std::string textureName;
  std::shared_ptr<Texture> mainTexture;
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};

  void setColor(std::string_view property, Color value);
  // The named colour, or opaque black when the material has none of that name.
  Color getColor(std::string_view property) const;
  bool hasColor(std::string_view property) const;
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
};

// A mesh drawn with a material. Meshes are named shapes the renderer knows ("sphere", "ship").
class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  std::string mesh = "cube";
  Material material;
  // 0 to 1: how far the mesh glows white for a moment, when a shot lands on what it belongs to.
  float flash = 0;
  static void describe(TypeBuilder<MeshRenderer>& t);
};

class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  std::string sprite = "glow";
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  Vec2 size{1, 1};
  static void describe(TypeBuilder<SpriteRenderer>& t);
};

class Light : public Behaviour<Light> {
 public:
  enum class Kind { Directional, Point };
  Kind kind = Kind::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 500;
  static void describe(TypeBuilder<Light>& t);
};

// A colour drawn uniformly from ranges of hue, saturation and value (each in [0, 1]).
Color randomColorHsv(Random& random, float hueMin, float hueMax, float saturationMin,
                     float saturationMax, float valueMin, float valueMax);

}  // namespace vx
