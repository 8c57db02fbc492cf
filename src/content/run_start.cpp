#include "content/run_start.h"

#include "interface/ui_manager.h"
#include "platform/input_actions.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void startRun(vx::World& world, Controls controls) {
  // A player presses nothing before the scene's first frame has set it up (the menu opens, the
  // interface reads the stored progress): a frame that takes no time gives it that first.
  world.frame(0);
  vx::Object* manager = world.findWithTag("ManagerUI");
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  if (!ui) return;
  vx::callFromOutside(*ui, "PlayButton", {ui->Level_Handler});
  vx::callFromOutside(*ui, "ControlSelect", {std::int32_t{controls == Controls::Tilt ? 1 : 0}});
  // A driver's shortcut: the loading screen closes now instead of after its 4 seconds, so the
  // run is going from the next frame on.
  vx::callFromOutside(*ui, "LoadingScreenFalse");
}

}  // namespace game
