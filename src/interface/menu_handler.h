// The main menu's screens: opens one by number, hands over to the run's control choice, and
// sends the player from a run back to a chosen screen through the loader scene.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"

namespace game {

class MenuHandler : public vx::Behaviour<MenuHandler> {
 public:
  // The "MenuKey" that is no screen: it starts the stored galaxy's run at once.
  static constexpr std::int32_t kRestartRun = 9;

  std::vector<vx::Ref<vx::Object>> Menu;  // (scene) the screens by number; 0 stays as it is
  vx::Ref<vx::Object> PlayerCanvas;       // (scene) the in-run interface
  vx::Ref<vx::Object> ControlSelect;      // (scene) the tilt-or-buttons choice
  vx::Ref<vx::Object> ScorePanel;         // (scene)
  vx::Ref<vx::Object> UpgradesTransfrom;  // (scene)
  vx::Ref<vx::Object> FbImage;            // (scene) the player's picture
  vx::Ref<vx::Object> Health;             // (scene) the ship's health bar

  void ShowScreen(std::int32_t screen);
  void CurrentMenu(std::int32_t Number);
  void PlayButton();
  void GameStart();
  void SpaceShipSelectMenu();
  void UpgradeTFM();

  void start() override;
  static void describe(vx::TypeBuilder<MenuHandler>& t);

 private:
  void hideScreensFrom(std::size_t first);
  void switchCameraController(bool on);
};

}  // namespace game
