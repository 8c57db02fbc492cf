// The small vocabulary every screen of the game is built from: a placed rectangle, a panel's
// backdrop, a label, and a button that clicks before it acts. Sizes are reference pixels of the
// 1080 x 1920 portrait screen; the renderer scales them to the real one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/math.h"
#include "platform/render_attributes.h"
#include "platform/texture.h"

namespace vx {
class Button;
class Image;
class Object;
class Text;
class World;
}  // namespace vx

namespace game::kit {

struct Place {
  vx::Vec2 anchor;
  vx::Vec2 pivot;
  vx::Vec2 offset;
  vx::Vec2 size;
};

inline const vx::Color kPanelColour = vx::Color::fromBytes(10, 16, 40, 170);
inline const vx::Color kStarColour = vx::Color::fromBytes(255, 214, 90);
inline const vx::Color kKryptoniteColour = vx::Color::fromBytes(110, 255, 140);
inline const vx::Color kDestructionColour = vx::Color::fromBytes(255, 120, 70);
inline const vx::Color kWhite{1, 1, 1, 1};
inline const vx::Color kSoftWhite = vx::Color::fromBytes(200, 210, 235);

// A colour channel (0 to 1, clamped) as a byte of a picture.
inline std::uint8_t colourByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

vx::Object& widget(vx::World& world, std::string name, vx::Object& parent, const Place& place);
// A live object of that name anywhere in the scene, shown or hidden (most panels wait hidden).
vx::Object* anyNamed(const vx::World& world, std::string_view name);
vx::Image& backdrop(vx::Object& object, vx::Color colour = kPanelColour);
vx::Text& label(vx::Object& object, std::string text, int fontSize, vx::Color colour);
// A text filling its own object, as a child of `parent`.
vx::Text& childText(vx::World& world, std::string name, vx::Object& parent, std::string text,
                    int fontSize, vx::Color colour);
// A button that clicks through the shared source before doing its own work.
vx::Button& clickingButton(vx::Object& object);
// A text in a box of its own, placed in `parent`.
vx::Text& textAt(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                 std::string text, int fontSize, vx::Color colour);
// A coloured, clicking button with a white caption (a child named "Label") across it.
vx::Button& textButton(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                       vx::Color colour, std::string caption, int fontSize);

// A square picture `side` pixels wide drawn in code: `paint(x, y)` gives the colour at each
// pixel's centre, with x and y running from -1 to 1 (y down).
template <class Paint>
std::shared_ptr<vx::Texture> paintedTexture(std::string name, int side, Paint paint) {
  auto texture = std::make_shared<vx::Texture>();
  texture->name = std::move(name);
  texture->width = side;
  texture->height = side;
  texture->rgba.resize(static_cast<std::size_t>(side * side * 4));
  const float half = static_cast<float>(side) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const vx::Color c = paint((static_cast<float>(x) + 0.5f) / half - 1,
                                (static_cast<float>(y) + 0.5f) / half - 1);
      const auto at = static_cast<std::size_t>((y * side + x) * 4);
      texture->rgba[at] = colourByte(c.r);
      texture->rgba[at + 1] = colourByte(c.g);
      texture->rgba[at + 2] = colourByte(c.b);
      texture->rgba[at + 3] = colourByte(c.a);
    }
  }
  return texture;
}

}  // namespace game::kit
