// The buttons that offer a replay (WATCH on the death screen and the level-cleared panel, the
// best runs on the RECORDS screen) ask the application around the game for it: watching is the
// front end's business, and a replay plays in a world of its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/behaviour.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game {

// What a press asks for, in Application::replayRequest.
inline constexpr const char* kWatchLastRun = "last";
inline constexpr const char* kWatchMostStars = "stars";
inline constexpr const char* kWatchBestDestruction = "destruction";

class ReplayOffer : public vx::Behaviour<ReplayOffer> {
 public:
  std::string which = kWatchLastRun;

  void Watch();
  static void describe(vx::TypeBuilder<ReplayOffer>& t);
};

// A WATCH button in `parent` that asks for `which`.
vx::Object& watchButton(vx::World& world, std::string name, vx::Object& parent, vx::Vec2 anchor,
                        vx::Vec2 offset, vx::Vec2 size, std::string caption, int fontSize,
                        std::string which);

}  // namespace game
