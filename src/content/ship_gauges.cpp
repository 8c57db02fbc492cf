#include "content/ship_gauges.h"

#include <string>

#include "content/widget_kit.h"
#include "core/player.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {

const vx::Color kTroughColour = vx::Color::fromBytes(40, 52, 96, 210);
const vx::Color kHealthColour = vx::Color::fromBytes(90, 235, 120, 235);
const vx::Color kHeatColour = vx::Color::fromBytes(255, 110, 50, 235);

// A trough with a caption and a fill that starts full (health) or empty (heat), thick enough and
// its caption large enough to read on a phone held at arm's length.
vx::Image& gauge(vx::World& world, std::string name, vx::Object& hud, const kit::Place& place,
                 const char* caption, vx::Color colour, float fillAmount) {
  vx::Object& trough = kit::widget(world, name, hud, place);
  kit::backdrop(trough, kTroughColour);
  vx::Object& bar = world.create(name + "Fill", &trough);
  bar.add<vx::UiRect>().stretch = true;
  auto& fill = bar.add<vx::Image>();
  fill.color = colour;
  fill.fill = vx::Image::Fill::Horizontal;
  fill.fillAmount = fillAmount;
  kit::childText(world, name + "Caption", trough, caption, 34, kit::kWhite);
  return fill;
}

}  // namespace

void buildShipGauges(vx::World& world) {
  vx::Object* hud = world.find("HUD");
  vx::Object* ship = world.findWithTag("Player");
  Player* player = ship ? ship->get<Player>() : nullptr;
  if (!hud || !player) return;
  // The hull right under the score bar, clear of the steering buttons along the bottom edge.
  player->Health = gauge(world, "HealthBar", *hud, {{0.5f, 0}, {0.5f, 0}, {0, 150}, {600, 52}},
                         "HULL", kHealthColour, 1);
  // The heat sits on top of the laser's own button (which is 180 wide, 220 up from the bottom).
  player->CoolDown = gauge(world, "HeatBar", *hud, {{0, 1}, {0, 1}, {30, -410}, {180, 48}}, "HEAT",
                           kHeatColour, 0);
}

}  // namespace game
