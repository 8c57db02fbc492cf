/*
 * Turns a button press into a request for a replay: watchButton builds the button and gives it a
 * ReplayOffer, whose Watch leaves the wanted replay's name with the application and starts nothing
 * itself.
 */
#include "content/replay_offer.h"

#include "content/widget_kit.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

void ReplayOffer::Watch() { world().application().replayRequest = which; }

void ReplayOffer::describe(vx::TypeBuilder<ReplayOffer>& t) {
  t.name("ReplayOffer").field("which", &ReplayOffer::which).op("Watch", &ReplayOffer::Watch);
}

vx::Object& watchButton(vx::World& world, std::string name, vx::Object& parent, vx::Vec2 anchor,
                        vx::Vec2 offset, vx::Vec2 size, std::string caption, int fontSize,
                        std::string which) {
  vx::Button& button =
      kit::textButton(world, std::move(name), parent, {anchor, anchor, offset, size},
                      vx::Color::fromBytes(70, 40, 130, 240), std::move(caption), fontSize);
  auto& offer = button.object().add<ReplayOffer>();
  offer.which = std::move(which);
  // Bound by name, so this text must match the op registered in describe.
  button.bind(offer, "Watch");
  return button.object();
}

}  // namespace game
