// The small vocabulary every screen of the game is built from: a placed rectangle, a panel's
// backdrop, a label, and a button that clicks before it acts. Sizes are reference pixels of the
// 1080 x 1920 portrait screen; the renderer scales them to the real one.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/render_attributes.h"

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

vx::Object& widget(vx::World& world, std::string name, vx::Object& parent, const Place& place);
vx::Image& backdrop(vx::Object& object, vx::Color colour = kPanelColour);
vx::Text& label(vx::Object& object, std::string text, int fontSize, vx::Color colour);
// A text filling its own object, as a child of `parent`.
vx::Text& childText(vx::World& world, std::string name, vx::Object& parent, std::string text,
                    int fontSize, vx::Color colour);
// A button that clicks through the shared source before doing its own work.
vx::Button& clickingButton(vx::Object& object);

}  // namespace game::kit
