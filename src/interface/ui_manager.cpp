// The interface manager's counters, records, gauges and overlay labels.
#include "interface/ui_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/player.h"
#include "interface/asset_values.h"
#include "platform/object.h"
#include "platform/saturating.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {

namespace {
// The gauge table below has one entry for each count from 0 to this limit. Raising the limit
// without adding entries would leave the new ones at zero, so a full load would draw as an empty
// gauge.
constexpr std::int32_t kMaxMissiles = 8;
constexpr std::int32_t kGamePlayedAtStars = 40;
// The gauge is drawn in steps that are not quite even: 5 missiles show 0.62, not 0.60.
constexpr std::array<float, kMaxMissiles + 1> kGaugeFill{0,     0.12f, 0.24f, 0.36f, 0.48f,
                                                         0.62f, 0.74f, 0.86f, 1};
// Both the wait between two updates of the power-up bar and the amount taken off the time left;
// the two must stay equal for the bar to follow the clock.
constexpr float kTimerStep = 0.75f;
// A share of the whole duration, not seconds: a 10-second power-up reaches it with 1 second left.
constexpr float kTimerHiddenAt = 0.1f;

// Scene references may be left unset, so an empty one is skipped instead of being dereferenced.
void show(const vx::Ref<vx::Object>& object, bool visible) {
  if (object) object->setActive(visible);
}

// A scene with fewer score texts, or with an unset one, simply doesn't show that figure.
void showNumber(const std::vector<vx::Ref<vx::Text>>& texts, std::size_t index,
                std::int32_t value) {
  if (index < texts.size() && texts[index]) texts[index]->text = std::to_string(value);
}
}  // namespace

// Looked up afresh on each call and null when there is no player object or it carries no Player,
// so callers test the result before using it.
Player* UIManager::ship() const { return myPlayer ? myPlayer->get<Player>() : nullptr; }

// A missing ship counts as dead, which lets one test guard both cases before a counter changes or
// a label is drawn.
bool UIManager::shipDead() const {
  const Player* player = ship();
  return !player || player->dead;
}

AudioScript* UIManager::audio() const { return myPlayer ? myPlayer->get<AudioScript>() : nullptr; }

// The total is raised first because everything after it reads the new value: the missile bonus,
// the record and finally the star objective. Stars reported once the ship is dead are dropped.
void UIManager::UpdateScore(std::int32_t points) {
  if (shipDead()) return;
  StarText = true;
  score += points;
  // The parity of the new total decides, not the points: going from 3 to 4 gives a missile, from 4
  // to 5 gives none, and a step of two from 4 to 6 gives one.
  if (score % 2 == 0) AddMissile();
  StoringHighScore(score);
  // Reaching 40 stars once makes the tutorial run count as played.
  if (score == kGamePlayedAtStars) {
    NumberOfGames = vx::saturatingAdd(NumberOfGames, 1);
    write(world().settings(), keys::NumberOfGames, NumberOfGames);
  }
  invoke("StarTextFalse", 0.2f);
  countObjective(Counted::Star);
}

// Only raises the label's flag; any points for the close call have to come through UpdateScore.
void UIManager::CloseCall() {
  CloseCallText = true;
  invoke("CloseCallFalse", 0.5f);
}

void UIManager::AddMissile() {
  // With 8 missiles loaded nothing else happens either: no sound, no panel and no tutorial step.
  if (Missile > kMaxMissiles - 1) return;
  Missile += 1;
  show(MissilePanel, true);
  if (AudioScript* sound = audio()) sound->MissileAdd();
  if (firstGame) tutorialMissileAdded();
}

// The store follows each star past the record, but the sound, the label and the objective come
// only while FirstDisplayHS is 0. With a record of 50, star 51 is saved and announced, star 52 is
// only saved, and equalling 50 does nothing.
void UIManager::StoringHighScore(std::int32_t runScore) {
  if (runScore <= HighScore) return;
  write(world().settings(), keys::HighScore, runScore);
  HighScore = runScore;
  if (FirstDisplayHS != 0) return;
  if (AudioScript* sound = audio()) sound->HighScore();
  newHighScore = true;
  FirstDisplayHS = 1;
  countObjective(Counted::StarRecord);
}

void UIManager::updateKillScore(std::int32_t Killscore, bool isDestruction) {
  if (shipDead()) return;
  // The argument counts against the player: 120 scores 880 points and 300 scores 700. Above 1000
  // the result is negative and lowers the destruction total. The value stays in DisplayKill for
  // the overlay to draw.
  DisplayKill = 1000 - Killscore;
  if (firstGame) FirstKill = true;
  DistanceOfShoot += DisplayKill;
  if (isDestruction) {
    if (AudioScript* sound = audio()) sound->StarShot();
  } else if (!ClearedTransElabled) {
    // Kills flagged as destruction, and those made after the level is cleared, still add to the
    // total but don't test the record themselves. A later ordinary kill tests the whole sum,
    // including what the flagged ones added.
    highestKills(DistanceOfShoot);
  }
  // The run's best is kept apart from MaxHit, which is the stored best across runs and is written
  // only when beaten.
  BestHitThisRun = std::max(BestHitThisRun, DisplayKill);
  if (DisplayKill > MaxHit) {
    if (AudioScript* sound = audio()) sound->MaxHit();
    MaxHitRaised = true;
    MaxHit = DisplayKill;
    write(world().settings(), keys::MaxHit, MaxHit);
  }
  // Comes last so that an objective measured on the destruction total already sees this kill.
  countObjective(Counted::Kill);
}

// Works as StoringHighScore does, with its own once-only flag: each higher total is saved, while
// the sound, label and objective come with the first one.
void UIManager::highestKills(std::int32_t HighestKills) {
  if (PreviousKills >= HighestKills) return;
  write(world().settings(), keys::PreviousKills, HighestKills);
  PreviousKills = HighestKills;
  if (FirstDisplayHK != 0) return;
  if (AudioScript* sound = audio()) sound->MassDestruction();
  HighKills = true;
  FirstDisplayHK = 1;
  countObjective(Counted::DestructionRecord);
}

// Reads the duration at each pick-up, so a changed stored value takes effect with the next
// power-up. It also sets MaxTime, which TimeCounters divides by, and therefore has to run before
// that routine. An icon index past the list leaves the previous picture in place.
float UIManager::beginPowerUp(IntKey durationKey, std::size_t icon) {
  const auto duration = static_cast<float>(read(world().settings(), durationKey));
  MaxTime = duration;
  if (Powers_Image && icon < powwers_Texture.size()) Powers_Image->texture = powwers_Texture[icon];
  return duration;
}

void UIManager::DarkMatter() {
  startRoutine(TimeCounters(beginPowerUp(keys::SlowDownTime, 0)), "TimeCounters");
  countObjective(Counted::DarkMatter);
}

void UIManager::HyperText() {
  const float duration = beginPowerUp(keys::HyperVelocityTime, 2);
  // While this is set, lateUpdate refills the missiles every frame, so shots cost nothing until
  // maxAmmodeactive runs at the end of the duration. The last refill is kept afterwards.
  MaxAmmoReady = true;
  invoke("maxAmmodeactive", duration);
  startRoutine(TimeCounters(duration), "TimeCounters");
  countObjective(Counted::HyperVelocity);
}

void UIManager::MagnetTextCall() {
  startRoutine(TimeCounters(beginPowerUp(keys::MagnetTime, 1)), "TimeCounters");
  countObjective(Counted::Magnet);
}

void UIManager::ShieldTextCall() {
  startRoutine(TimeCounters(beginPowerUp(keys::ShieldTimer, 0)), "TimeCounters");
  countObjective(Counted::Shield);
}

// Drains the bar in steps until the time is used up or the ship dies. A duration of 10 takes 14
// passes: 13 leave 0.25, still above zero, and the last ends at -0.5, below the hiding threshold,
// so the panel finishes hidden. A duration of 0 skips the loop and with it the division by
// MaxTime.
vx::Routine UIManager::TimeCounters(float duration) {
  float remaining = duration;
  while (remaining > 0) {
    if (shipDead()) {
      if (TimePanel && TimePanel->activeSelf()) TimePanel->setActive(false);
      // Zero ends the loop at its next test. Death is noticed only between waits, so the panel can
      // outlast the ship by up to one step.
      remaining = 0;
    } else {
      if (TimePanel && !TimePanel->activeSelf()) TimePanel->setActive(true);
      co_await vx::WaitSeconds{kTimerStep};
      remaining -= kTimerStep;
      const float fraction = remaining / MaxTime;
      if (TimeImage) TimeImage->fillAmount = fraction;
      if (fraction <= kTimerHiddenAt) show(TimePanel, false);
      co_await vx::NextFrame{};
    }
  }
}

// Kryptonites are written to the store at once, unlike the run's stars, which join the owned ones
// only through SaveMaxScore.
void UIManager::livesCount(std::int32_t i) {
  lives = vx::saturatingAdd(lives, i);
  write(world().settings(), keys::Lives, lives);
  countObjective(Counted::Kryptonite);
}

void UIManager::StartKaboomText() { countObjective(Counted::Kaboom); }

void UIManager::NoMissileText() {
  if (AudioScript* sound = audio()) sound->NoMissile();
  NoMissileTextBool = true;
  invoke("NoMissileTextFalse", 3.0f);
}

void UIManager::NoRocketText() {
  NoRocket = true;
  invoke("NoRocketFalse", 3.0f);
}

void UIManager::BejhoIsInfoKoTutorialKLiye() {
  Missile -= 1;
  tutorialMissileFired();
}

void UIManager::MissilePannelOff() { show(MissilePanel, false); }

// Adds the run's stars to those owned: 200 owned and 45 collected become 245. Calling it twice for
// one run would pay the stars twice.
void UIManager::SaveMaxScore(std::int32_t runScore) {
  vx::SettingsStore& store = world().settings();
  write(store, keys::maxScore, vx::saturatingAdd(read(store, keys::maxScore), runScore));
}

// Replaces the balance instead of adding to it, so the caller passes what is left: after spending
// 100 of 245, that is 145.
void UIManager::SaveSoldMaxScore(std::int32_t total) {
  write(world().settings(), keys::maxScore, total);
}

// Without an enabled ship the bar shows the stored stars and the destruction record; during a
// started run with a living ship it shows the run's own figures. In between, with the ship enabled
// but dead or not yet started, the texts keep their last values.
void UIManager::ManageScoresSection() {
  const Player* player = ship();
  if (!player || !player->enabled()) {
    showKryptonites();
    showNumber(ScoreBar, 1, read(world().settings(), keys::maxScore));
    showNumber(ScoreBar, 2, PreviousKills);
  } else if (isStarted && !player->dead) {
    showKryptonites();
    showNumber(ScoreBar, 1, score);
    showNumber(ScoreBar, 2, DistanceOfShoot);
  }
}

void UIManager::showKryptonites() { showNumber(ScoreBar, 0, lives); }

// Reads the store on each call instead of keeping a copy, so the count shown matches whatever was
// last written there.
void UIManager::updateBombCounter() {
  const std::int32_t bombs = read(world().settings(), keys::NoOfBombs);
  if (BombText) BombText->text = "x " + std::to_string(bombs);
  show(BombPanel, bombs > 0);
}

void UIManager::updateMissileGauge() {
  // The count is used directly as the table index, so one outside 0 to 8 leaves the gauge at its
  // last fill.
  if (!MissileButtonAndCount || Missile < 0 || Missile > kMaxMissiles) return;
  MissileButtonAndCount->fillAmount = kGaugeFill[static_cast<std::size_t>(Missile)];
}

void UIManager::lateUpdate() {
  runFlowLateStep();
  updateMissileGauge();
  // Comes after the gauge, so a refill made here shows on the gauge in the next frame.
  if (MaxAmmoReady) Missile = kMaxMissiles;
}

// The run-flow state is drawn whatever the ship's condition; everything past the guard needs a
// started run and a living ship. The event, star, record and kill labels also give way to the
// pause and to the level-cleared panel, while the last three calls are made in those states too.
void UIManager::onOverlay(vx::Overlay& overlay) {
  drawRunFlowState(overlay);
  if (shipDead() || !isStarted) return;
  show(PauseBtn, true);
  if (!ClearedTransElabled && !Pause) {
    drawEventLine(overlay);
    drawStarTick(overlay);
    drawRecordLine(overlay);
    KillCounts(DisplayKill);
    if (firstGame) drawFirstGameInstructions(overlay);
  }
  drawLevelCleared(overlay);
  drawTutorialLabels(overlay);
  drawPaused(overlay);
}

// All these messages share one place, so the first raised flag wins and the tutorial's line comes
// last. A hidden message keeps its own timer: with both raised together, "No Missile!!" appears
// once the half second of "CloseCall +2" is over and has about 2.5 of its 3 seconds left.
void UIManager::drawEventLine(vx::Overlay& overlay) {
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  const vx::Rect line{W / 85, H / 3.5f, 200, 10};
  if (CloseCallText) {
    overlay.label(line, "CloseCall +2", No_Missile_Style, kRunWords);
  } else if (NoMissileTextBool) {
    overlay.label(line, "No Missile!!", No_Missile_Style, kRunWords);
  } else if (MaxAmmoText) {
    overlay.label(line, "Max Ammo!!", No_Missile_Style, kRunWords);
    // The switch-off is requested while the label is drawn, not when its flag is raised, so a
    // message waiting behind another still gets its time on screen.
    invoke("MaxAmmoFalse", 0.5f);
  } else if (NoRocket) {
    overlay.label({W / 90, H / 3.5f, 200, 10}, "Laser Halted!!", No_Missile_Style, kRunWords);
  } else {
    drawTutorialEventLine(overlay);
  }
}

void UIManager::drawStarTick(vx::Overlay& overlay) {
  if (!StarText) return;
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  overlay.label({W / 2, H / 7, W / 15, H / 15}, "+ 1", KillStyle, kRunWords);
}

void UIManager::drawRecordLine(vx::Overlay& overlay) {
  // The first galaxy is where a new player learns; records are not celebrated there.
  if (Level_Handler == 0) return;
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  const vx::Rect line{W / 4, H / 8, W / 2.5f, H / 10};
  // The star record goes first. The destruction label requests its own switch-off only once it is
  // drawn, so it waits instead of expiring unseen.
  if (newHighScore) {
    overlay.label(line, "New Highscore", HighScoreStyle, kRunWords);
    invoke("NewHighScoreFalse", 5.0f);
  } else if (HighKills) {
    overlay.label(line, "Highest Destruction", HighScoreStyle, kRunWords);
    invoke("highKillsFalse", 5.0f);
  }
}

// Takes the points already worked out by updateKillScore, not the raw value passed there. From 951
// up is "Brutal", 880 to 950 "Killer", 800 to 879 "Perfect Hit" and 700 to 799 "Lethal"; lower
// hits draw nothing, which also covers the 0 left by killscoreNull.
void UIManager::KillCounts(std::int32_t Killscore) {
  const char* title = nullptr;
  if (Killscore >= 951) {
    title = "Brutal +";
  } else if (Killscore >= 880) {
    title = "Killer +";
  } else if (Killscore >= 800) {
    title = "Perfect Hit  +";
  } else if (Killscore >= 700) {
    title = "Lethal +";
  } else {
    return;
  }
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  // Only the lowest titled band, 700 to 799, gets the shorter box.
  const float height = Killscore < 800 ? H / 15 : H / 10;
  world().overlay().label({W / 2, H / 7, W / 2, height}, title + std::to_string(Killscore),
                          KillStyle, kRunWords);
  invoke("killscoreNull", 1.0f);
}

// The functions from here to maxAmmodeactive are the delayed halves of the labels and the ammo
// refill: each resets one value when its invoke falls due.
void UIManager::StarTextFalse() { StarText = false; }
void UIManager::CloseCallFalse() { CloseCallText = false; }
void UIManager::NoMissileTextFalse() { NoMissileTextBool = false; }
void UIManager::NoRocketFalse() { NoRocket = false; }
void UIManager::MaxAmmoFalse() { MaxAmmoText = false; }
void UIManager::NewHighScoreFalse() { newHighScore = false; }
void UIManager::highKillsFalse() { HighKills = false; }
void UIManager::killscoreNull() { DisplayKill = 0; }
void UIManager::maxAmmodeactive() { MaxAmmoReady = false; }

// Nine of the ops registered here are also the strings given to invoke above, from "StarTextFalse"
// to "maxAmmodeactive"; when one is renamed, change both spellings together.
void UIManager::describe(vx::TypeBuilder<UIManager>& t) {
  t.name("UIManager")
      .field("score", &UIManager::score)
      .field("DistanceOfShoot", &UIManager::DistanceOfShoot)
      .field("DisplayKill", &UIManager::DisplayKill)
      .field("MaxHit", &UIManager::MaxHit)
      .field("HighScore", &UIManager::HighScore)
      .field("PreviousKills", &UIManager::PreviousKills)
      .field("FirstDisplayHS", &UIManager::FirstDisplayHS)
      .field("FirstDisplayHK", &UIManager::FirstDisplayHK)
      .field("BestHitThisRun", &UIManager::BestHitThisRun)
      .field("MaxHitRaised", &UIManager::MaxHitRaised)
      .field("Missile", &UIManager::Missile)
      .field("MaxAmmoReady", &UIManager::MaxAmmoReady)
      .field("MaxTime", &UIManager::MaxTime)
      .field("lives", &UIManager::lives)
      .field("StarText", &UIManager::StarText)
      .field("CloseCallText", &UIManager::CloseCallText)
      .field("NoMissileTextBool", &UIManager::NoMissileTextBool)
      .field("MaxAmmoText", &UIManager::MaxAmmoText)
      .field("NoRocket", &UIManager::NoRocket)
      .field("newHighScore", &UIManager::newHighScore)
      .field("HighKills", &UIManager::HighKills)
      .field("canMove", &UIManager::canMove)
      .field("isStarted", &UIManager::isStarted)
      .field("firstGame", &UIManager::firstGame)
      .field("Level_Handler", &UIManager::Level_Handler)
      .field("NumberOfGames", &UIManager::NumberOfGames)
      .field("ClearedTransElabled", &UIManager::ClearedTransElabled)
      .field("FirstKill", &UIManager::FirstKill)
      .field("Pause", &UIManager::Pause)
      .field("ScoreBar", &UIManager::ScoreBar)
      .field("BombText", &UIManager::BombText)
      .field("BombPanel", &UIManager::BombPanel)
      .field("MissilePanel", &UIManager::MissilePanel)
      .field("MissileButtonAndCount", &UIManager::MissileButtonAndCount)
      .field("TimePanel", &UIManager::TimePanel)
      .field("TimeImage", &UIManager::TimeImage)
      .field("Powers_Image", &UIManager::Powers_Image)
      .field("powwers_Texture", &UIManager::powwers_Texture)
      .field("KillStyle", &UIManager::KillStyle)
      .field("HighScoreStyle", &UIManager::HighScoreStyle)
      .field("No_Missile_Style", &UIManager::No_Missile_Style)
      .field("PauseBtn", &UIManager::PauseBtn)
      .field("myPlayer", &UIManager::myPlayer)
      .field("gameController", &UIManager::gameController)
      .op("UpdateScore", &UIManager::UpdateScore)
      .op("CloseCall", &UIManager::CloseCall)
      .op("updateKillScore", &UIManager::updateKillScore)
      .op("DarkMatter", &UIManager::DarkMatter)
      .op("HyperText", &UIManager::HyperText)
      .op("MagnetTextCall", &UIManager::MagnetTextCall)
      .op("ShieldTextCall", &UIManager::ShieldTextCall)
      .op("livesCount", &UIManager::livesCount)
      .op("StartKaboomText", &UIManager::StartKaboomText)
      .op("NoMissileText", &UIManager::NoMissileText)
      .op("NoRocketText", &UIManager::NoRocketText)
      .op("BejhoIsInfoKoTutorialKLiye", &UIManager::BejhoIsInfoKoTutorialKLiye)
      .op("RocketForFirstGame", &UIManager::RocketForFirstGame)
      .op("MissilePannelOff", &UIManager::MissilePannelOff)
      .op("SaveMaxScore", &UIManager::SaveMaxScore)
      .op("SaveSoldMaxScore", &UIManager::SaveSoldMaxScore)
      .op("AddMissile", &UIManager::AddMissile)
      .op("StoringHighScore", &UIManager::StoringHighScore)
      .op("highestKills", &UIManager::highestKills)
      .op("KillCounts", &UIManager::KillCounts)
      .op("TimeCounters", &UIManager::TimeCounters)
      .op("ManageScoresSection", &UIManager::ManageScoresSection)
      .op("StarTextFalse", &UIManager::StarTextFalse)
      .op("CloseCallFalse", &UIManager::CloseCallFalse)
      .op("NoMissileTextFalse", &UIManager::NoMissileTextFalse)
      .op("NoRocketFalse", &UIManager::NoRocketFalse)
      .op("MaxAmmoFalse", &UIManager::MaxAmmoFalse)
      .op("NewHighScoreFalse", &UIManager::NewHighScoreFalse)
      .op("highKillsFalse", &UIManager::highKillsFalse)
      .op("killscoreNull", &UIManager::killscoreNull)
      .op("maxAmmodeactive", &UIManager::maxAmmodeactive);
  // The same builder is handed on, so the registration of this one class continues in these four
  // calls.
  describeRunFlow(t);
  describeObjectives(t);
  describeShop(t);
  describeTutorial(t);
}

}  // namespace game
