/*
 * Hangs short texts on widgets that already exist: each helper looks up a button, hint or screen
 * by name and adds a plate or panel as its child, so the builders of those widgets must have run
 * first. buildDeviceControlNames reads the kind of device, fills the How To list from controlLines
 * and then adds the desktop or the touch captions. A name that is not found leaves out its own
 * text and nothing else.
 */
#include "content/device_controls_content.h"

#include <string>

#include "content/widget_kit.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {

using kit::anyNamed;
using kit::backdrop;
using kit::Place;
using kit::widget;

const vx::Color kKeyCap = vx::Color::fromBytes(0, 0, 0, 170);
const vx::Color kKeyText = vx::Color::fromBytes(255, 230, 150);
const vx::Color kHeading = vx::Color::fromBytes(120, 220, 255);
const vx::Color kSoftText = vx::Color::fromBytes(200, 210, 235);
const vx::Color kNote = vx::Color::fromBytes(255, 214, 90);

// Where the How To screen's own tips end, and how tall each line of controls is.
constexpr float kControlsTop = 1336;
constexpr float kLineHeight = 44;

// A short text on a dark plate of its own, placed in `parent`.
void plate(vx::World& world, std::string name, vx::Object& parent, const Place& place,
           std::string text, int fontSize, vx::Color colour) {
  vx::Object& box = widget(world, std::move(name), parent, place);
  backdrop(box, kKeyCap);
  kit::childText(world, "Text", box, std::move(text), fontSize, colour);
}

// The key that does what an on-screen button does, in the button's top corner (or under it,
// for a button too small to share).
void keyOn(vx::World& world, std::string_view button, std::string key, bool below = false) {
  vx::Object* target = anyNamed(world, button);
  if (!target) return;
  // Grows with the key's name: "K" gives 56, "ESC" 100 and "SPACE" 144. The length is counted in
  // bytes, so a name with symbols outside ASCII would get too wide a plate. It is read before
  // `key` is moved away below.
  const float width = 34 + 22 * static_cast<float>(key.size());
  // A Place is the anchor in the parent, the pivot of the box, the offset and the size, with y
  // running down. Below, the plate's top centre hangs 6 under the button's bottom centre;
  // otherwise the two top right corners meet, 6 inwards.
  const Place place = below ? Place{{0.5f, 1}, {0.5f, 0}, {0, 6}, {width, 40}}
                            : Place{{1, 0}, {1, 0}, {-6, 6}, {width, 40}};
  plate(world, "KeyHint", *target, place, std::move(key), 28, kKeyText);
}

void listControls(vx::World& world, const std::vector<ControlLine>& lines) {
  vx::Object* screen = anyNamed(world, "HowToPlay");
  if (!screen || lines.empty()) return;
  const float height = kLineHeight * static_cast<float>(lines.size() + 1) + 24;
  vx::Object& panel =
      widget(world, "Controls", *screen, {{0.5f, 0}, {0.5f, 0}, {0, kControlsTop}, {980, height}});
  backdrop(panel, kit::kPanelColour);
  kit::textAt(world, "Heading", panel, {{0.5f, 0}, {0.5f, 0}, {0, 10}, {940, kLineHeight}},
              "CONTROLS", 36, kHeading);
  // The first line starts under the heading at 54. With seven lines the last one starts at 318 and
  // ends at 360, inside the panel's 376.
  float top = 10 + kLineHeight;
  for (const ControlLine& line : lines) {
    vx::Text& action = kit::textAt(world, "Action", panel, {{0, 0}, {0, 0}, {30, top}, {200, 42}},
                                   std::string(line.action), 30, kNote);
    action.alignment = vx::TextAlign::MiddleLeft;
    vx::Text& how = kit::textAt(world, "How", panel, {{0, 0}, {0, 0}, {240, top}, {720, 42}},
                                std::string(line.how), 30, kit::kWhite);
    how.alignment = vx::TextAlign::MiddleLeft;
    how.bold = false;
    top += kLineHeight;
  }
}

// A line under (or over) a hint of the control choice or of the first game, saying what it
// means here. The first game's steering hints take theirs above, clear of the ship below them.
void noteBy(vx::World& world, std::string_view hint, std::string text, float width,
            bool above = false) {
  vx::Object* target = anyNamed(world, hint);
  if (!target) return;
  // The note's edge meets the opposite edge of the hint with a gap of 12, so its height of 100
  // grows away from the hint either way.
  const Place place = above ? Place{{0.5f, 0}, {0.5f, 1}, {0, -12}, {width, 100}}
                            : Place{{0.5f, 1}, {0.5f, 0}, {0, 12}, {width, 100}};
  // Built here rather than through plate(), which does not hand back its text, because the bold
  // has to be turned off.
  vx::Object& box = widget(world, "DeviceNote", *target, place);
  backdrop(box, kKeyCap);
  vx::Text& words = kit::childText(world, "Text", box, std::move(text), 30, kNote);
  words.bold = false;
}

// Beside a first-game pointer at a weapon button, how to use the weapon with this device.
void captionPointer(vx::World& world, std::string_view pointer, std::string text, bool toTheLeft) {
  vx::Object* target = anyNamed(world, pointer);
  if (!target) return;
  const Place place = toTheLeft ? Place{{0, 0.5f}, {1, 0.5f}, {-12, 0}, {270, 100}}
                                : Place{{1, 0.5f}, {0, 0.5f}, {12, 0}, {270, 100}};
  plate(world, "DeviceNote", *target, place, std::move(text), 30, kNote);
}

void nameDesktopControls(vx::World& world) {
  keyOn(world, "LaserButton", "K");
  keyOn(world, "MissilePanel", "SPACE");
  keyOn(world, "BombPanel", "B");
  // The pause button is 110 wide and this plate 100, so in the corner it would cover nearly the
  // whole top of the button.
  keyOn(world, "PauseBtn", "ESC", true);
  keyOn(world, "LeftButton", "A");
  keyOn(world, "RightButton", "D");

  noteBy(world, "TiltButtonHint", "No motion sensor here:\nthe ship follows the mouse", 460);
  noteBy(world, "ButtonsButtonHint", "Keys: ← → or A D\nor the pad's stick", 460);
  noteBy(world, "TiltHint", "Move the mouse: the ship follows the cursor", 820, true);
  noteBy(world, "ButtonsHint", "Keys ← → or A D, or the pad's stick", 820, true);
  captionPointer(world, "MissilePanelPointer", "Hold SPACE\nor pad A", true);
  captionPointer(world, "LaserButtonPointer", "Hold K\nor pad X", false);
}

void nameTouchControls(vx::World& world) {
  captionPointer(world, "MissilePanelPointer", "Hold MISSILE", true);
  captionPointer(world, "LaserButtonPointer", "Hold LASER", false);
}

}  // namespace

// The views in the result point at string literals, so the list stays valid after the call,
// wherever it is kept.
std::vector<ControlLine> controlLines(vx::DeviceControls controls) {
  switch (controls) {
    case vx::DeviceControls::KeyboardMousePad:
      return {{"Steer", "← → or A D · pad: stick or d-pad"},
              {"TILT", "no motion sensor: the ship follows the mouse"},
              {"Missiles", "hold Space · pad A"},
              {"Laser", "hold K · pad X"},
              {"Bomb", "B · pad Y"},
              {"Pause", "Esc · pad Start"},
              {"Menus", "arrows, Enter, Esc · d-pad, A, B"}};
    case vx::DeviceControls::Touch:
      return {{"Steer", "tilt the device, or hold ◀ ▶"},
              {"Missiles", "hold MISSILE"},
              {"Laser", "hold LASER"},
              {"Bomb", "tap BOMB"},
              {"Pause", "tap II"}};
    // Named instead of caught by a default, so a compiler that checks enum switches can point here
    // when a new kind is added.
    case vx::DeviceControls::Unstated:
      break;
  }
  return {};
}

void buildDeviceControlNames(vx::World& world) {
  const vx::DeviceControls controls = world.input().controls;
  // Runs for an unstated device too: its list is empty, listControls returns at once, and neither
  // branch below is taken.
  listControls(world, controlLines(controls));
  if (controls == vx::DeviceControls::KeyboardMousePad) nameDesktopControls(world);
  if (controls == vx::DeviceControls::Touch) nameTouchControls(world);
}

}  // namespace game
