// The run's flow: scene start, the control choice and loading screen, pause, death and revive,
// and the ways out of a run (menu, restart, exit), with the adverts at their points.
#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

void UIManager::awake() {
  if (!myPlayer) myPlayer = world().findWithTag("Player");
}

void UIManager::start() {
  const vx::SettingsStore& store = world().settings();
  PreviousKills = read(store, keys::PreviousKills);
  HighScore = read(store, keys::HighScore);
  lives = read(store, keys::Lives);
  MaxHit = read(store, keys::MaxHit);
}

void UIManager::runFlowLateStep() {
  ManageScoresSection();
  if (!shipDead()) updateBombCounter();
}

void UIManager::PlayButton(std::int32_t) {}
void UIManager::ControlSelect(std::int32_t) {}
void UIManager::LoadingScreenFalse() {}
void UIManager::GamesCounter() {}
void UIManager::FreshStartGame() {}
void UIManager::PauseButton() {}
void UIManager::ResumeButton() {}
void UIManager::ResumeIfLives() {}
void UIManager::EarnReward() {}
void UIManager::SeeInterstial() {}
void UIManager::earnedReward() {}
void UIManager::Main_Menu() {}
void UIManager::Restart_Button_Game() {}
void UIManager::QuitButton() {}
void UIManager::LoadOtherAds() {}
void UIManager::DestroyAds() {}
void UIManager::TimeReset() {}
void UIManager::RewardGrantedFalse() {}
void UIManager::RewardSkippedFalse() {}
void UIManager::RewardNoNetworkFalse() {}
void UIManager::drawRunFlowState(vx::Overlay&) {}
void UIManager::drawPaused(vx::Overlay&) {}

void UIManager::describeRunFlow(vx::TypeBuilder<UIManager>&) {}

}  // namespace game
