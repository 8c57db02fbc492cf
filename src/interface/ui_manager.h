// The interface manager: the run's counters (stars, destruction, the last hit), the records and
// their celebrations, the missile stock and gauge, the bomb counter, the power-up timer bar and
// the overlay labels that announce events. The run's flow uses the same object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "interface/progress_keys.h"
#include "platform/behaviour.h"
#include "platform/overlay.h"
#include "platform/texture.h"
#include "platform/widgets.h"

namespace game {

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
  enum class Counted {
    Star,
    Kill,
    DarkMatter,
    HyperVelocity,
    Magnet,
    Shield,
    Kryptonite,
    Kaboom,
    StarRecord,
    DestructionRecord
  };

  Player* ship() const;
  bool shipDead() const;
  AudioScript* audio() const;

  // Reads the power-up's stored duration into MaxTime, shows its icon and returns the duration.
  float beginPowerUp(IntKey durationKey, std::size_t icon);
  void updateBombCounter();
  void updateMissileGauge();
  void drawEventLine(vx::Overlay& overlay);
  void drawStarTick(vx::Overlay& overlay);
  void drawRecordLine(vx::Overlay& overlay);

  // Seams: the galaxy objectives and the first-game tutorial hook in here.
  void countObjective(Counted event);
  void tutorialMissileAdded();
  void tutorialMissileFired();
  void drawTutorialEventLine(vx::Overlay& overlay);
  void drawFirstGameInstructions(vx::Overlay& overlay);
};

}  // namespace game
