/*
 * Looks up the tagged player and interface manager afresh on every call and keeps no pointer
 * between calls, so a scene reload leaves nothing stale here. A missing ship is an ordinary case:
 * the queries still answer, as they do outside a run. Pausing by key and by pauseIfRunning both
 * end in togglePause, which flips the state and does not set it.
 */
#include "frontend/screen/run_controls.h"

#include <string_view>

#include "core/player.h"
#include "frontend/screen/input_mapping.h"
#include "frontend/screen/menu_focus.h"
#include "interface/ui_manager.h"
#include "platform/input_actions.h"
#include "platform/object.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

game::Player* ship(const vx::World& world) {
  vx::Object* object = world.findWithTag("Player");
  return object ? object->get<game::Player>() : nullptr;
}

game::UIManager* manager(const vx::World& world) {
  vx::Object* object = world.findWithTag("ManagerUI");
  return object ? object->get<game::UIManager>() : nullptr;
}

// Calls a registered operation without arguments, as a front end's own act (a replay does it
// again); one that makes a routine starts it.
bool callOperation(vx::Component& component, std::string_view name) {
  return vx::callFromOutside(component, name);
}

}  // namespace

void togglePause(vx::World& world) {
  // With no manager, or when the call returns false, the flag below is flipped instead; a call
  // that succeeds has to return here, or the pause would be toggled twice.
  if (game::UIManager* ui = manager(world); ui && callOperation(*ui, "PauseButton")) return;
  if (game::Player* player = ship(world)) vx::setFromOutside(*player, "Paused", !player->Paused);
}

bool runPaused(const vx::World& world) {
  const game::Player* player = ship(world);
  return player && player->Paused;
}

bool runGoing(const vx::World& world) {
  const game::Player* player = ship(world);
  return player && player->isActiveAndEnabled();
}

bool menusTakeKeys(const vx::World& world) {
  const game::Player* player = ship(world);
  // runGoing is false without a ship, so the later tests never dereference null.
  return !runGoing(world) || player->dead || player->Paused;
}

void applyMenuKeys(vx::World& world, const Commands& commands, MenuFocus& focus, glm::vec2 screen) {
  const bool running = runGoing(world);
  if (menusTakeKeys(world)) {
    MenuKeys keys = commands.menu;
    // During a run, back is kept from the focus because the branch below uses it to close the
    // pause screen.
    keys.back = keys.back && !running;
    focus.update(world, keys, screen);
  } else {
    focus.hide();
  }
  // One chain, so pause and back pressed in the same frame toggle once; two toggles could cancel
  // out.
  if (commands.pause && running) {
    togglePause(world);
  } else if (commands.menu.back && running && runPaused(world)) {
    togglePause(world);
  }
}

void pauseIfRunning(vx::World& world) {
  const game::Player* player = ship(world);
  // Toggling a run that is already paused would resume it.
  if (!player || !player->isActiveAndEnabled() || player->dead || player->Paused) return;
  togglePause(world);
}

bool dropBomb(vx::World& world) {
  game::Player* player = ship(world);
  return player && callOperation(*player, "DestroyAllEnemies");
}

void setShipInputX(vx::World& world, float value) {
  if (game::Player* player = ship(world)) vx::setFromOutside(*player, "inputX", value);
}

void tiltShipToward(vx::World& world, float targetX) {
  const game::Player* player = ship(world);
  // Without a ship the tilt is zeroed, so an earlier one does not linger.
  world.input().acceleration.x =
      player ? tiltToward(targetX, player->transform().position().x, player->speed) : 0.0f;
}

game::Controls runControls(const vx::World& world) {
  const game::Player* player = ship(world);
  return player && player->enabled() && player->ButtonOrTilt ? game::Controls::Tilt
                                                             : game::Controls::Buttons;
}

}  // namespace vx::screen
