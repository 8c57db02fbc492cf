// The first game's pointers and steering hints, the welcome text on the main menu, the tip on the
// loading screen and the firing lesson's lead-in on the spawner.
#include "content/tutorial_content.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/bobbing_pointer.h"
#include "content/widget_kit.h"
#include "interface/login_text.h"
#include "interface/random_tips.h"
#include "interface/start_fire.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/orientation_layout.h"

namespace game {

namespace {

using kit::backdrop;
using kit::childText;
using kit::kStarColour;
using kit::kWhite;
using kit::label;
using kit::Place;
using kit::widget;

enum class Heading { Up, Down, Left, Right };

// The object of that name anywhere below `root`, shown or hidden.
vx::Object* descendant(const vx::Object& root, std::string_view name) {
  for (vx::Object* child : root.children()) {
    if (child->name() == name) return child;
    if (vx::Object* found = descendant(*child, name)) return found;
  }
  return nullptr;
}

// An object of that name anywhere in the scene, shown or hidden (screens are hidden while they
// wait).
vx::Object* anyObject(const vx::World& world, std::string_view name) {
  for (vx::Object* object : world.objects()) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

// A bright arrow with a dark rim: a triangular head and a shaft, pointing along `heading`.
std::shared_ptr<vx::Texture> arrowPicture(std::string name, Heading heading) {
  // Drawn pointing up in (u, v), u across from -1 to 1 and v from the tip (0) to the tail (1).
  const auto coverage = [](float u, float v, float rim) {
    const bool head = v >= -rim && v <= 0.55f + rim && std::fabs(u) <= v / 0.55f * 0.95f + rim;
    const bool shaft = v > 0.5f && v <= 1 + rim && std::fabs(u) <= 0.32f + rim;
    return head || shaft;
  };
  return kit::paintedTexture(std::move(name), 64, [&](float x, float y) {
    float u = 0;
    float v = 0;
    switch (heading) {
      case Heading::Up:
        u = x, v = (y + 1) / 2;
        break;
      case Heading::Down:
        u = x, v = (1 - y) / 2;
        break;
      case Heading::Left:
        u = y, v = (x + 1) / 2;
        break;
      case Heading::Right:
        u = y, v = (1 - x) / 2;
        break;
    }
    // Kept a little inside the picture so the rim is never cut off.
    u *= 1.1f;
    v = v * 1.1f - 0.05f;
    if (!coverage(u, v, 0.09f)) return vx::Color{0, 0, 0, 0};
    return coverage(u, v, 0) ? kStarColour : vx::Color::fromBytes(20, 12, 0, 235);
  });
}

vx::Object& arrow(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                  Heading heading) {
  vx::Object& pointer = widget(world, name, parent, place);
  pointer.add<vx::RawImage>().texture = arrowPicture(std::move(name), heading);
  auto& bob = pointer.add<BobbingPointer>();
  switch (heading) {
    case Heading::Up:
      bob.direction = {0, 1, 0};
      break;
    case Heading::Down:
      bob.direction = {0, -1, 0};
      break;
    case Heading::Left:
      bob.direction = {1, 0, 0};
      break;
    case Heading::Right:
      bob.direction = {-1, 0, 0};
      break;
  }
  return pointer;
}

// One pointer at a HUD widget: below it, pointing up, for the counters at the top; above it,
// pointing down, for the weapon buttons at the bottom. It is the widget's child, so it follows
// the widget wherever the HUD puts it and hides with it.
vx::Ref<vx::Object> pointerAt(vx::World& world, vx::Object* hud, std::string_view target,
                              bool fromBelow) {
  // The menu may have lifted the counters out of the HUD to share them; then they are anywhere.
  vx::Object* at = hud ? descendant(*hud, target) : nullptr;
  if (!at) at = anyObject(world, target);
  if (!at) return {};
  const Place place = fromBelow ? Place{{0.5f, 1}, {0.5f, 0}, {0, 70}, {110, 130}}
                                : Place{{0.5f, 0}, {0.5f, 1}, {0, -24}, {110, 130}};
  vx::Object& pointer = arrow(world, std::string(target) + "Pointer", *at, place,
                              fromBelow ? Heading::Up : Heading::Down);
  pointer.setActive(false);
  return vx::refTo(&pointer);
}

// The panel's bottom edge stands at a fixed share of the screen's height, just above the ship,
// which flies about two thirds of the way down whichever way the phone is held: a panel placed
// from the middle reached over the ship on a phone on its side.
vx::Object& hintPanel(vx::World& world, std::string name, vx::Object& hud) {
  vx::Object& panel =
      widget(world, std::move(name), hud, {{0.5f, 0.58f}, {0.5f, 1}, {0, 0}, {820, 300}});
  backdrop(panel);
  panel.setActive(false);
  return panel;
}

// Tilting: a phone that sways from side to side above the words.
vx::Object& tiltHint(vx::World& world, vx::Object& hud) {
  vx::Object& panel = hintPanel(world, "TiltHint", hud);
  vx::Object& phone =
      widget(world, "TiltPhone", panel, {{0.5f, 0}, {0.5f, 0}, {0, 24}, {170, 150}});
  backdrop(phone, vx::Color::fromBytes(200, 210, 230));
  vx::Object& screen =
      widget(world, "TiltPhoneScreen", phone, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {130, 118}});
  backdrop(screen, vx::Color::fromBytes(20, 40, 90));
  auto& sway = phone.add<BobbingPointer>();
  sway.direction = {1, 0, 0};
  sway.distance = 70;
  sway.cyclesPerSecond = 0.7f;
  vx::Object& words =
      widget(world, "TiltHintText", panel, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {780, 100}});
  label(words, "Tilt to steer", 60, kWhite);
  return panel;
}

// The steering buttons: the words show the buttons' arrows, and arrows out to either side nod
// at the buttons themselves.
vx::Object& buttonsHint(vx::World& world, vx::Object& hud) {
  vx::Object& panel = hintPanel(world, "ButtonsHint", hud);
  arrow(world, "ButtonsHintLeft", panel, {{0, 0.5f}, {0, 0.5f}, {24, 0}, {120, 120}},
        Heading::Left);
  arrow(world, "ButtonsHintRight", panel, {{1, 0.5f}, {1, 0.5f}, {-24, 0}, {120, 120}},
        Heading::Right);
  childText(world, "ButtonsHintText", panel, "Hold ◀ ▶ to steer", 60, kWhite);
  return panel;
}

void addWelcome(vx::World& world) {
  vx::Object* menu = anyObject(world, "MainMenu");
  if (!menu) return;
  vx::Object& box =
      widget(world, "LoginText", *menu, {{0.5f, 1}, {0.5f, 1}, {0, -60}, {1020, 260}});
  // On a screen on its side, under the game's name in the left half, clear of the menu's column
  // of buttons on the right and of its row along the bottom.
  auto& turned = box.add<OrientationLayout>();
  turned.portrait = {{0.5f, 1}, {0.5f, 1}, {0, -60}, {1020, 260}};
  turned.landscape = {{0.28f, 0.47f}, {0.5f, 0}, {0, 150}, {1020, 200}};
  vx::Text& text = label(box, "", 34, vx::Color::fromBytes(200, 225, 255));
  text.bold = false;
  text.alignment = vx::TextAlign::UpperCenter;
  box.add<LoginText>().text = text;
}

// The tip sits over the loading bar, clear of the objectives above and the steering buttons
// below; a long tip runs onto a second line rather than shrink below a size a phone can show.
void addTip(vx::World& world) {
  vx::Object* loading = anyObject(world, "LoadingScreen");
  if (!loading) return;
  vx::Object& box =
      widget(world, "TipText", *loading, {{0.5f, 1}, {0.5f, 1}, {0, -470}, {1060, 110}});
  backdrop(box);
  vx::Text& text = label(box, "", 32, vx::Color::fromBytes(220, 232, 255));
  text.bold = false;
  text.wrap = true;
  box.add<RandomTips>().mytext = text;
}

}  // namespace

void buildTutorial(vx::World& world) {
  vx::Object* manager = world.findWithTag("ManagerUI");
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  if (ui) {
    vx::Object* hud = anyObject(world, "HUD");
    ui->InstructionArrows = {
        pointerAt(world, hud, "StarCount", true), pointerAt(world, hud, "DestructionCount", true),
        pointerAt(world, hud, "MissilePanel", false), pointerAt(world, hud, "LaserButton", false)};
    if (hud) {
      ui->MoveTutorial = {vx::refTo(&tiltHint(world, *hud)), vx::refTo(&buttonsHint(world, *hud))};
    }
    if (vx::Object* spawner = ui->gameController.get()) spawner->add<StartFire>().setEnabled(false);
  }
  addWelcome(world);
  addTip(world);
}

}  // namespace game
