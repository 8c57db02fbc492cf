// The run's flow: scene start, the control choice and loading screen, pause, death and revive,
// and the ways out of a run (menu, restart, exit), with the adverts at their points.
#include <string>

#include "core/player.h"
#include "interface/menu_handler.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/saturating.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/zet_ads_manager.h"

namespace game {

namespace {
constexpr float kLoadingSeconds = 4;
constexpr float kOtherAdsDelay = 1;
constexpr float kAdsCleanupDelay = 2;
constexpr float kTimeResetDelay = 0.5f;
constexpr float kOutcomeLabelSeconds = 2;
// The rewarded video's outcome, in reference pixels: below the counters and the hull gauge.
constexpr float kOutcomeTop = 250;
constexpr float kOutcomeHeight = 80;
constexpr std::int32_t kRewardKryptonites = 2;
constexpr int kCloseReportFrames = 3;
constexpr std::int32_t kFinalGalaxy = 11;
constexpr std::int32_t kMenuAfterRun = 1;
constexpr std::int32_t kMenuKryptoniteShop = 8;
constexpr std::int32_t kMenuReplay = 9;
constexpr std::int32_t kTilt = 1;
constexpr std::int32_t kButtons = 0;

void show(const vx::Ref<vx::Object>& object, bool visible) {
  if (object) object->setActive(visible);
}

// The manager serving this world's game (a replay being watched runs a world of its own).
ZetAdsManager* ads(const vx::World& world) { return ZetAdsManager::servingIn(world); }

// The menu's handler may sit on a hidden screen, so every object is searched, not just the
// active ones.
MenuHandler* menu(const vx::World& world) {
  for (vx::Object* object : world.objects()) {
    if (auto* handler = object->get<MenuHandler>()) return handler;
  }
  return nullptr;
}

vx::AudioSource* music(const vx::Ref<vx::Object>& holder) {
  return holder ? holder->get<vx::AudioSource>() : nullptr;
}

// Leaving a run unloads this scene, and this manager with it, at once; the advertising manager
// outlives the load, so it is the one asked to take the full-screen adverts down two seconds on,
// in whichever scene is up by then.
void scheduleAdsCleanup(const vx::World& world) {
  if (ZetAdsManager* manager = ads(world)) {
    manager->invoke("DestroyInterstialAdFacebook", kAdsCleanupDelay);
    manager->invoke("RewardedVideoAdDestroy", kAdsCleanupDelay);
  }
}

// The pause as the pause button works it. The back key works it too but leaves the steering
// buttons and the adverts alone, so a player pausing by key is not shown an advert.
void togglePause(UIManager& ui, Player& ship, bool buttonsAndAdverts) {
  if (!ui.Pause) {
    show(ship.restartScreen, true);
    ship.Paused = true;
    ui.Pause = true;
    show(ui.ChallangesPannel, true);
    show(ui.MissilePanel, false);
    if (!buttonsAndAdverts) return;
    ui.LrWasActive = ui.LRBtns && ui.LRBtns->activeSelf();
    show(ui.LRBtns, false);
    if (ZetAdsManager* manager = ads(ui.world())) manager->ShowInterstitial();
  } else {
    show(ui.ChallangesPannel, false);
    show(ship.restartScreen, false);
    ship.Paused = false;
    ui.Pause = false;
    show(ui.MissilePanel, true);
    if (!buttonsAndAdverts) return;
    if (ui.LrWasActive) show(ui.LRBtns, true);
    if (ZetAdsManager* manager = ads(ui.world())) manager->DestroyInterstialAdFacebook();
  }
}

// The advertising manager never calls back, so a rewarded video shown from the low-kryptonite
// panel is watched from here. Only the network's word that the video was watched to its end
// pays; a video closed before that was skipped, and one watched but not vouched for by the
// network's server (or with no answer from it) is a network fault. A screen that went away
// without a close (the player left the game, the network dropped it) was skipped too.
vx::Routine watchRewardedVideo(UIManager& ui) {
  int framesGone = 0;
  while (const ZetAdsManager* manager = ads(ui.world())) {
    if (manager->m_reward_isValidated) {
      ui.earnedReward();
      ui.RewardGranted = true;
      co_return;
    }
    if (manager->m_reward_notValidated) {
      ui.RewardNoNetwork = true;
      co_return;
    }
    if (manager->m_reward_didClose) {
      ui.RewardSkipped = true;
      co_return;
    }
    const bool onScreen = manager->rewardedVideoAd && manager->rewardedVideoAd->isShowing();
    // The close is reported a frame or so after the screen goes.
    if (!onScreen && ++framesGone > kCloseReportFrames) {
      ui.RewardSkipped = true;
      co_return;
    }
    co_await vx::NextFrame{};
  }
}
}  // namespace

void UIManager::awake() {
  if (!myPlayer) myPlayer = world().findWithTag("Player");
  world().time().targetFrameRate = 60;
  if (isRestart) {
    if (Player* player = ship()) player->setEnabled(true);
    show(Canvas1, false);
  }
}

void UIManager::start() {
  world().time().timeScale = 1;
  if (DeleteAll) world().settings().deleteAll();
  show(PauseBtn, false);
  show(lowKryptonitePannel, LowKryp);
  show(TimePanel, false);
  show(gameController, false);
  FreshStartGame();
  for (const vx::Ref<vx::Object>& arrow : InstructionArrows) show(arrow, false);
  if (ZetAdsManager* manager = ads(world())) manager->LoadBannerFacebook();
  invoke("LoadOtherAds", kOtherAdsDelay);
}

void UIManager::FreshStartGame() {
  unlockPassedGalaxies();
  show(MissilePanel, false);
  const vx::SettingsStore& store = world().settings();
  PreviousKills = read(store, keys::PreviousKills);
  HighScore = read(store, keys::HighScore);
  lives = read(store, keys::Lives);
  MaxHit = read(store, keys::MaxHit);
  livesRequired = 1;
  Pause = false;
  show(RestartPanel, false);
  show(Canvas1, true);
  FirstDisplayHS = 0;
  FirstDisplayHK = 0;
  isStarted = false;
  Level_Handler = read(store, keys::Level_Handler);
}

void UIManager::LoadOtherAds() {
  if (ZetAdsManager* manager = ads(world())) {
    manager->LoadInterstitial();
    manager->LoadRewardedVideo();
  }
}

void UIManager::PlayButton(std::int32_t Level) {
  if (vx::AudioSource* menuMusic = music(Canvas1)) menuMusic->setEnabled(false);
  if (vx::AudioSource* gameMusic = music(GoogleAndAudio)) {
    gameMusic->setEnabled(true);
    if (!gameMusic->isPlaying()) gameMusic->play();
  }
  if (MenuHandler* handler = menu(world())) handler->PlayButton();
  show(LoadingScreen, true);
  if (ForAll) world().instantiate(*ForAll, {0, 0, 0}, vx::identityRotation());
  if (Level != Level_Handler) write(world().settings(), keys::Level_Handler, Level);
  Level_Handler = Level;
  FirstObjective = Level;
  SecondObjective = Level;
  ThirdObjective = Level;
  if (ZetAdsManager* manager = ads(world())) manager->DestroyBannerAdFacebook();
}

void UIManager::ControlSelect(std::int32_t control) {
  if (MenuHandler* handler = menu(world())) handler->GameStart();
  invoke("LoadingScreenFalse", kLoadingSeconds);
  Player* player = ship();
  if (player) player->setEnabled(true);
  if (control == kTilt || control == kButtons) {
    const bool tilt = control == kTilt;
    show(LRBtns, !tilt);
    if (player) player->ButtonOrTilt = tilt;
    show(ControlPanel, false);
  }
  show(LoadingScreen, true);
  show(ChallangesPannel, true);
}

void UIManager::LoadingScreenFalse() {
  // A run's loading screen closes once; a driver that closes it early leaves nothing for the
  // scheduled close to do.
  if (isStarted) return;
  show(ScorePanels, true);
  GamesCounter();
  if (firstGame) {
    show(MissilePanel, false);
    const Player* player = ship();
    const std::size_t hint = player && player->ButtonOrTilt ? 0 : 1;
    if (hint < MoveTutorial.size()) show(MoveTutorial[hint], true);
  } else {
    show(MissilePanel, true);
  }
  show(LoadingScreen, false);
  show(ChallangesPannel, false);
  show(gameController, true);
  isStarted = true;
  canMove = true;
}

void UIManager::GamesCounter() {
  NumberOfGames = read(world().settings(), keys::NumberOfGames);
  firstGame = NumberOfGames == 1;
  if (firstGame) InsWellDone = true;
}

void UIManager::runFlowLateStep() {
  ManageScoresSection();
  if (Level_Handler == kFinalGalaxy) CheckForFinalLevel();
  Player* player = ship();
  if (!player || player->dead) return;
  updateBombCounter();
  if (!firstGame && canMove && MissilePanel && !MissilePanel->activeSelf() && !player->Paused)
    show(MissilePanel, true);
  // Once per press: a back key held over several frames would otherwise flicker the pause.
  if (world().input().keyDown(vx::Key::Escape)) togglePause(*this, *player, false);
}

void UIManager::PauseButton() {
  // The death screen covers the pause: pausing a dead ship would hide its revive offer.
  Player* player = ship();
  if (!player || player->dead) return;
  togglePause(*this, *player, true);
}

vx::Rect UIManager::pausedPlace() const {
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  // Its row and size, centred across the screen.
  return {(W - 180) / 2, H / 5, 180, 60};
}

void UIManager::drawPaused(vx::Overlay& overlay) {
  if (!Pause) return;
  overlay.label(pausedPlace(), "Paused", KillStyle);
}

void UIManager::drawRunFlowState(vx::Overlay& overlay) {
  if (isStarted && shipDead()) {
    show(ChallangesPannel, true);
    if (LRBtns && LRBtns->activeSelf()) {
      LrWasActive = true;
      LRBtns->setActive(false);
    }
  }
  if (LivesRequiresText) LivesRequiresText->text = "Use " + std::to_string(livesRequired);
  // Centred under the counters and the hull gauge, whose height follows the interface's scale.
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  const float scale = vx::uiScale({W, H});
  const vx::Rect outcome{W * 0.1f, kOutcomeTop * scale, W * 0.8f, kOutcomeHeight * scale};
  if (RewardGranted) {
    overlay.label(outcome, "+2 Kryptonites.", KillStyle);
    invoke("RewardGrantedFalse", kOutcomeLabelSeconds);
  }
  if (RewardSkipped) {
    overlay.label(outcome, "No Luck! Skipped.", KillStyle);
    invoke("RewardSkippedFalse", kOutcomeLabelSeconds);
  }
  if (RewardNoNetwork) {
    overlay.label(outcome, "Check Your Network Connection", KillStyle);
    invoke("RewardNoNetworkFalse", kOutcomeLabelSeconds);
  }
}

void UIManager::ResumeButton() { ResumeIfLives(); }

void UIManager::ResumeIfLives() {
  Player* player = ship();
  if (!player || !player->dead) return;
  vx::SettingsStore& store = world().settings();
  if (lives < livesRequired) {
    LowKryp = true;
    show(lowKryptonitePannel, true);
    write(store, keys::MenuKey, kMenuKryptoniteShop);
    return;
  }
  show(MissilePanel, true);
  lives -= livesRequired;
  player->dead = false;
  write(store, keys::Lives, lives);
  show(player->restartScreen, false);
  player->GetFireOff();
  startRoutine(player->Reset_Resume(true), "Reset_Resume");
  livesRequired *= 2;
  show(ChallangesPannel, false);
  if (LrWasActive) show(LRBtns, true);
  invoke("TimeReset", kTimeResetDelay);
  countObjective(Counted::Revive);
}

void UIManager::TimeReset() { world().time().timeScale = 1; }

void UIManager::EarnReward() {
  ZetAdsManager* manager = ads(world());
  if (manager && manager->m_reward_isLoaded) {
    manager->ShowRewardedVideo();
    const auto& video = manager->rewardedVideoAd;
    if (video && video->isShowing()) {
      startRoutine(watchRewardedVideo(*this), "watchRewardedVideo");
    } else {
      // Marked loaded, but the network would not put it on screen (it was destroyed since).
      RewardNoNetwork = true;
    }
    return;
  }
  // No video came down: say why, and offer what there is.
  RewardNoNetwork = true;
  if (manager) manager->ShowInterstitial();
}

void UIManager::SeeInterstial() {
  if (ZetAdsManager* manager = ads(world())) manager->ShowInterstitial();
}

void UIManager::earnedReward() {
  lives = vx::saturatingAdd(lives, kRewardKryptonites);
  write(world().settings(), keys::Lives, lives);
  // The death screen's bar is not refreshed while the ship is down; the player should see the
  // reward before the next press.
  showKryptonites();
  if (LowKryp) {
    LowKryp = false;
    show(lowKryptonitePannel, false);
  }
}

void UIManager::RewardGrantedFalse() { RewardGranted = false; }
void UIManager::RewardSkippedFalse() { RewardSkipped = false; }
void UIManager::RewardNoNetworkFalse() { RewardNoNetwork = false; }

void UIManager::Main_Menu() {
  SaveMaxScore(score);
  const std::int32_t advert = world().random().range(0, 5);
  if (ZetAdsManager* manager = ads(world())) {
    if (advert == 4 && manager->m_reward_isLoaded) manager->ShowRewardedVideo();
    if (advert == 0) manager->ShowInterstitial();
  }
  world().settings().flush();
  stopAllRoutines();
  scheduleAdsCleanup(world());
  if (MenuHandler* handler = menu(world())) handler->ShowScreen(kMenuAfterRun);
}

void UIManager::Restart_Button_Game() {
  SaveMaxScore(score);
  world().settings().flush();
  if (world().random().range(0, 3) < 2) {
    if (ZetAdsManager* manager = ads(world())) manager->ShowInterstitial();
  }
  scheduleAdsCleanup(world());
  if (MenuHandler* handler = menu(world())) handler->ShowScreen(kMenuReplay);
}

void UIManager::QuitButton() {
  vx::SettingsStore& store = world().settings();
  store.deleteKey(keys::Level_Handler.name);
  write(store, keys::MenuKey, 0);
  world().application().screenNeverSleeps = false;
  stopAllRoutines();
  world().quitApplication();
}

void UIManager::DestroyAds() {
  if (ZetAdsManager* manager = ads(world())) {
    manager->DestroyInterstialAdFacebook();
    manager->RewardedVideoAdDestroy();
  }
}

void UIManager::describeRunFlow(vx::TypeBuilder<UIManager>& t) {
  t.field("isRestart", &UIManager::isRestart)
      .field("DeleteAll", &UIManager::DeleteAll)
      .field("livesRequired", &UIManager::livesRequired)
      .field("LowKryp", &UIManager::LowKryp)
      .field("LrWasActive", &UIManager::LrWasActive)
      .field("RewardGranted", &UIManager::RewardGranted)
      .field("RewardSkipped", &UIManager::RewardSkipped)
      .field("RewardNoNetwork", &UIManager::RewardNoNetwork)
      .field("Canvas1", &UIManager::Canvas1)
      .field("GoogleAndAudio", &UIManager::GoogleAndAudio)
      .field("LoadingScreen", &UIManager::LoadingScreen)
      .field("ChallangesPannel", &UIManager::ChallangesPannel)
      .field("ScorePanels", &UIManager::ScorePanels)
      .field("RestartPanel", &UIManager::RestartPanel)
      .field("LRBtns", &UIManager::LRBtns)
      .field("ControlPanel", &UIManager::ControlPanel)
      .field("MoveTutorial", &UIManager::MoveTutorial)
      .field("InstructionArrows", &UIManager::InstructionArrows)
      .field("lowKryptonitePannel", &UIManager::lowKryptonitePannel)
      .field("LivesRequiresText", &UIManager::LivesRequiresText)
      .field("ForAll", &UIManager::ForAll)
      .op("PlayButton", &UIManager::PlayButton)
      .op("ControlSelect", &UIManager::ControlSelect)
      .op("LoadingScreenFalse", &UIManager::LoadingScreenFalse)
      .op("GamesCounter", &UIManager::GamesCounter)
      .op("FreshStartGame", &UIManager::FreshStartGame)
      .op("PauseButton", &UIManager::PauseButton)
      .op("ResumeButton", &UIManager::ResumeButton)
      .op("ResumeIfLives", &UIManager::ResumeIfLives)
      .op("EarnReward", &UIManager::EarnReward)
      .op("SeeInterstial", &UIManager::SeeInterstial)
      .op("earnedReward", &UIManager::earnedReward)
      .op("Main_Menu", &UIManager::Main_Menu)
      .op("Restart_Button_Game", &UIManager::Restart_Button_Game)
      .op("QuitButton", &UIManager::QuitButton)
      .op("LoadOtherAds", &UIManager::LoadOtherAds)
      .op("DestroyAds", &UIManager::DestroyAds)
      .op("TimeReset", &UIManager::TimeReset)
      .op("RewardGrantedFalse", &UIManager::RewardGrantedFalse)
      .op("RewardSkippedFalse", &UIManager::RewardSkippedFalse)
      .op("RewardNoNetworkFalse", &UIManager::RewardNoNetworkFalse);
}

}  // namespace game
