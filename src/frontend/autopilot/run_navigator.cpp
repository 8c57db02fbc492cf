/*
 * Taps through the screens around a run. look() boils the interface and the ship down to one
 * Screen, and drive() presses that screen's button once its delay has passed. The timer and the
 * pressed_ flag restart when the screen or the interface object changes, so each showing of a
 * screen gets one press.
 */
#include "frontend/autopilot/run_navigator.h"

#include <algorithm>

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/input_actions.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// Caps what PlayButton is given: 3 passed levels ask for 3, but 12 still ask for 11.
constexpr std::int32_t kLastGalaxy = 11;

bool shown(const vx::Ref<vx::Object>& object) { return object && object->activeInHierarchy(); }
}  // namespace

// The order decides: a ship not yet enabled means the menus, and a cleared galaxy is reported
// before the ship's dead flag is looked at.
RunNavigator::Screen RunNavigator::look(const UIManager& ui) const {
  const Player* ship = ui.myPlayer ? ui.myPlayer->get<Player>() : nullptr;
  if (!ship) return Screen::None;
  if (!ship->enabled()) return shown(ui.ControlPanel) ? Screen::ControlChoice : Screen::Menu;
  if (ui.ClearedTransElabled) return Screen::Cleared;
  if (!ui.isStarted) return Screen::Loading;
  return ship->dead ? Screen::Dead : Screen::Running;
}

// Unscaled time is used, so the wait does not depend on the game's time scale.
bool RunNavigator::due(float delay) const {
  return !pressed_ && world_.time().unscaledTime - since_ >= static_cast<double>(delay);
}

void RunNavigator::drive() {
  vx::Object* manager = world_.findWithTag("ManagerUI");
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  if (!ui) {
    ui_ = {};
    screen_ = Screen::None;
    return;
  }
  const Screen now = look(*ui);
  if (ui != ui_.get() || now != screen_) {
    ui_ = *ui;
    screen_ = now;
    since_ = world_.time().unscaledTime;
    pressed_ = false;
  }
  switch (screen_) {
    case Screen::Menu:
      if (!due(choices_.menuDelay)) return;
      // The newest galaxy it may play: the one after those already cleared.
      vx::callFromOutside(*ui, "PlayButton", {std::min(ui->Passed_Levels, kLastGalaxy)});
      break;
    case Screen::ControlChoice:
      if (!due(choices_.menuDelay)) return;
      vx::callFromOutside(*ui, "ControlSelect",
                          {std::int32_t{choices_.controls == Controls::Tilt ? 1 : 0}});
      break;
    case Screen::Dead:
      // A delay of 0 or less leaves the ship dead.
      if (choices_.reviveDelay <= 0 || !due(choices_.reviveDelay)) return;
      if (ui->lives >= ui->livesRequired) {
        vx::callFromOutside(*ui, "ResumeButton");
        ++counts_.revives;
      } else {
        vx::callFromOutside(*ui, "Restart_Button_Game");
        ++counts_.restarts;
      }
      break;
    case Screen::Cleared:
      if (!due(choices_.clearedDelay)) return;
      vx::callFromOutside(*ui, "Main_Menu");
      ++counts_.galaxiesCleared;
      break;
    case Screen::None:
    case Screen::Loading:
    case Screen::Running:
      return;
  }
  // Reached only after a press; due() now stays false until the screen changes.
  pressed_ = true;
}

}  // namespace game
