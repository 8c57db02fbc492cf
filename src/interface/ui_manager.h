// The interface manager: the run's counters (stars, destruction, the last hit), the records and
// their celebrations, the missile stock and gauge, the bomb counter, the power-up timer bar and
// the overlay labels that announce events. The same object runs the run's flow (start, pause,
// death, revive, leaving), the galaxy objectives, the shop's bomb and kryptonite counter and the
// first-game lessons; each of those lives in its own source file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "interface/galaxies.h"
#include "interface/progress_keys.h"
#include "platform/behaviour.h"
#include "platform/overlay.h"
#include "platform/texture.h"
#include "platform/widgets.h"

namespace game {

// The run's own words (its events, records, hits and first-game lessons) lie beneath any screen
// laid over the run, such as the pause card, which then reads clearly; that screen's own words
// ("Paused") lie over it.
inline constexpr vx::LabelLayer kRunWords = vx::LabelLayer::UnderScreens;

class AudioScript;
class Player;

class UIManager : public vx::Behaviour<UIManager> {
 public:
  // Run counters.
  std::int32_t score = 0;            // stars collected in this run
  std::int32_t DistanceOfShoot = 0;  // destruction total: the sum of hit scores
  std::int32_t DisplayKill = 0;      // score of the latest hit, shown until cleared
  std::int32_t MaxHit = 0;           // best hit ever ("MaxHit")
  std::int32_t HighScore = 0;        // best run star count ever ("HighScore")
  std::int32_t PreviousKills = 0;    // best destruction total ever ("PreviousKills")
  std::int32_t FirstDisplayHS = 0;   // the star record was celebrated in this run
  std::int32_t FirstDisplayHK = 0;   // the destruction record was celebrated in this run
  std::int32_t BestHitThisRun = 0;   // the run's best hit score, for its results
  bool MaxHitRaised = false;         // a hit of this run beat the best hit ever
  std::int32_t Missile = 0;          // missiles ready, 0 to 8
  bool MaxAmmoReady = false;         // hyper velocity holds the stock at 8
  float MaxTime = 0;                 // full length of the power-up timer bar, in seconds
  std::int32_t lives = 0;            // kryptonites owned ("Lives")

  // Label flags: each set by an event, cleared by a delayed call.
  bool StarText = false;
  bool CloseCallText = false;
  bool NoMissileTextBool = false;
  bool MaxAmmoText = false;
  bool NoRocket = false;
  bool newHighScore = false;
  bool HighKills = false;

  // Run state that the core run reads.
  bool canMove = false;              // the ship may be steered (the loading screen has closed)
  bool isStarted = false;            // a run is going
  bool firstGame = false;            // the player's first, tutorial run
  std::int32_t Level_Handler = 0;    // the galaxy being played
  std::int32_t NumberOfGames = 0;    // games counter read when the loading screen closes
  bool ClearedTransElabled = false;  // the level-cleared state
  bool FirstKill = false;            // the tutorial's first-kill flag
  bool Pause = false;                // the pause screen is up

  // Widgets (scene).
  std::vector<vx::Ref<vx::Text>> ScoreBar;  // kryptonites, stars, destruction
  vx::Ref<vx::Text> BombText;
  vx::Ref<vx::Object> BombPanel;
  vx::Ref<vx::Object> MissilePanel;
  vx::Ref<vx::Image> MissileButtonAndCount;
  vx::Ref<vx::Object> TimePanel;
  vx::Ref<vx::Image> TimeImage;
  vx::Ref<vx::RawImage> Powers_Image;
  std::vector<std::shared_ptr<vx::Texture>> powwers_Texture;  // dark matter/shield, magnet, hyper
  vx::LabelStyle KillStyle;
  vx::LabelStyle HighScoreStyle;
  vx::LabelStyle No_Missile_Style;
  vx::Ref<vx::Object> PauseBtn;
  vx::Ref<vx::Object> myPlayer;        // the ship
  vx::Ref<vx::Object> gameController;  // the spawner object

  // ---- Run flow (ui_manager_run_flow.cpp) ----
  bool isRestart = false;              // (scene) start with the ship on and the menu hidden
  bool DeleteAll = false;              // (scene) wipe the stored settings at scene start
  std::int32_t livesRequired = 1;      // kryptonites the next revive costs: 1, 2, 4, 8 ...
  bool LowKryp = false;                // the not-enough-kryptonites panel is up
  bool LrWasActive = false;            // the steering buttons were up when pause or death hid them
  bool RewardGranted = false;          // "+2 Kryptonites." is up
  bool RewardSkipped = false;          // "No Luck! Skipped." is up
  bool RewardNoNetwork = false;        // "Check Your Network Connection" is up
  vx::Ref<vx::Object> Canvas1;         // (scene) the menu canvas, with the menu music
  vx::Ref<vx::Object> GoogleAndAudio;  // (scene) the in-game music
  vx::Ref<vx::Object> LoadingScreen;   // (scene)
  vx::Ref<vx::Object> ChallangesPannel;           // (scene) the objectives panel
  vx::Ref<vx::Object> ScorePanels;                // (scene)
  vx::Ref<vx::Object> RestartPanel;               // (scene)
  vx::Ref<vx::Object> LRBtns;                     // (scene) the left and right steering buttons
  vx::Ref<vx::Object> ControlPanel;               // (scene) the tilt-or-buttons choice
  std::vector<vx::Ref<vx::Object>> MoveTutorial;  // (scene) steering hints: tilt, buttons
  std::vector<vx::Ref<vx::Object>> InstructionArrows;  // (scene) stars, destruction, missile, laser
  vx::Ref<vx::Object> lowKryptonitePannel;             // (scene)
  vx::Ref<vx::Text> LivesRequiresText;                 // (scene) "Use " and the next revive's cost
  vx::Ref<vx::Object> ForAll;                          // (scene) template created once per run

  void PlayButton(std::int32_t Level);
  void ControlSelect(std::int32_t control);
  void LoadingScreenFalse();
  void GamesCounter();
  void FreshStartGame();
  // Where "Paused" is drawn on the screen: its row and size, centred across it.
  vx::Rect pausedPlace() const;
  void PauseButton();
  void ResumeButton();
  void ResumeIfLives();
  void EarnReward();
  void SeeInterstial();
  void earnedReward();
  void Main_Menu();
  void Restart_Button_Game();
  void QuitButton();
  void LoadOtherAds();
  void DestroyAds();
  void TimeReset();
  void RewardGrantedFalse();
  void RewardSkippedFalse();
  void RewardNoNetworkFalse();

  // ---- Galaxies and objectives (ui_manager_objectives.cpp) ----
  std::int32_t FirstObjective = 0;  // each is the galaxy's index until met, then one more
  std::int32_t SecondObjective = 0;
  std::int32_t ThirdObjective = 0;
  std::int32_t XCounter = 0;  // event counters, one per objective that needs one
  std::int32_t yCounter = 0;
  std::int32_t zCounter = 0;
  std::int32_t Passed_Levels = 0;                  // galaxies cleared ("Passed_Levels")
  bool LevelCleared = false;                       // the level-cleared labels are up
  vx::Ref<vx::Button> ShopButton;                  // (scene) enabled once a galaxy is cleared
  std::vector<vx::Ref<vx::Button>> Level_Buttons;  // (scene) one per galaxy, in order
  vx::Ref<vx::Text> LevelName;                     // (scene) the galaxy's name
  vx::Ref<vx::Object> LevelClearedTrans;           // (scene) the level-cleared panel
  vx::Ref<vx::Object> GameShopIntro;               // (scene) shown after the first galaxy
  std::vector<vx::Ref<vx::Text>> LevelClearText;   // (scene) stars, destruction, kryptonites
  bool FinalScreenShown = false;                   // the last galaxy's end has been shown

  void Player_Progress();
  void ClearLevel();
  void LevelClearedFalse();
  void CheckForFinalLevel();
  // A droid ship destroyed while `galaxy` is played (the droid reads it from "Level_Handler"):
  // counts toward that galaxy's droid-ship objective while it is open.
  void DroidShipDestroyed(std::int32_t galaxy);

  // ---- Shop (ui_manager_shop.cpp) ----
  std::vector<vx::Ref<vx::Text>> kaboomTxt;  // (scene) kryptonites owned, bombs owned
  vx::Ref<vx::Object> Upgradestransform;     // (scene) the upgrades screen

  void BuyBomb();
  void BuyKryptonite();
  void UpgradesButtonSelected(bool clicked);

  // ---- First-game lessons (ui_manager_tutorial.cpp) ----
  bool InsWellDone = false;             // the steering and star hints are active
  bool FirstGameIns = false;            // the firing lesson is active
  std::int32_t ShootMissileText = 0;    // the firing lesson has been started
  bool hasFired = false;                // a missile was fired during the lesson
  std::int32_t FirstRocketCounter = 0;  // laser shots during the lesson
  bool ReadyToGo = false;               // the closing text is up
  bool InsBorders = false;              // the edge hint is up

  void FirstGameInsFalse();
  void FirstKillFalse();
  void ReadyToGoTextFalse();
  void Borders();

  // Events reported by the ship and the enemies.
  void UpdateScore(std::int32_t points);
  void CloseCall();
  void updateKillScore(std::int32_t Killscore, bool isDestruction);
  void DarkMatter();
  void HyperText();
  void MagnetTextCall();
  void ShieldTextCall();
  void livesCount(std::int32_t i);
  void StartKaboomText();
  void NoMissileText();
  void NoRocketText();
  void BejhoIsInfoKoTutorialKLiye();
  void RocketForFirstGame();
  void MissilePannelOff();
  void SaveMaxScore(std::int32_t runScore);
  void SaveSoldMaxScore(std::int32_t total);

  // Counting.
  void AddMissile();
  void StoringHighScore(std::int32_t runScore);
  void highestKills(std::int32_t HighestKills);
  void KillCounts(std::int32_t Killscore);
  vx::Routine TimeCounters(float duration);
  void ManageScoresSection();

  // Delayed calls.
  void StarTextFalse();
  void CloseCallFalse();
  void NoMissileTextFalse();
  void NoRocketFalse();
  void MaxAmmoFalse();
  void NewHighScoreFalse();
  void highKillsFalse();
  void killscoreNull();
  void maxAmmodeactive();

  void awake() override;
  void start() override;
  void lateUpdate() override;
  void onOverlay(vx::Overlay& overlay) override;
  static void describe(vx::TypeBuilder<UIManager>& t);

 private:
  // The run's events that the galaxy objectives count.
  using Counted = galaxies::Event;

  Player* ship() const;
  bool shipDead() const;
  AudioScript* audio() const;

  // Reads the power-up's stored duration into MaxTime, shows its icon and returns the duration.
  float beginPowerUp(IntKey durationKey, std::size_t icon);
  void updateBombCounter();
  void updateMissileGauge();
  void showKryptonites();  // the score bar's count of kryptonites owned
  void drawEventLine(vx::Overlay& overlay);
  void drawStarTick(vx::Overlay& overlay);
  void drawRecordLine(vx::Overlay& overlay);

  // Run flow.
  void runFlowLateStep();
  void drawRunFlowState(vx::Overlay& overlay);  // every pass, dead or alive, started or not
  void drawPaused(vx::Overlay& overlay);
  static void describeRunFlow(vx::TypeBuilder<UIManager>& t);

  // Galaxies and objectives.
  void countObjective(Counted event);
  void unlockPassedGalaxies();  // the shop and galaxy buttons, from "Passed_Levels"
  void drawLevelCleared(vx::Overlay& overlay);
  static void describeObjectives(vx::TypeBuilder<UIManager>& t);

  // Shop.
  static void describeShop(vx::TypeBuilder<UIManager>& t);

  // First-game lessons.
  void tutorialMissileAdded();
  void tutorialMissileFired();
  void drawTutorialEventLine(vx::Overlay& overlay);
  void drawFirstGameInstructions(vx::Overlay& overlay);
  void drawTutorialLabels(vx::Overlay& overlay);  // the edge hint and "You're Ready! "
  static void describeTutorial(vx::TypeBuilder<UIManager>& t);
};

}  // namespace game
