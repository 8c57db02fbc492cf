/*
 * Drives the in-game interface of a small simulated world one frame at a time and checks the
 * counters, stored settings, sounds, widgets and overlay labels that result. The fixture builds
 * the ship, sound player and manager, and a helper behaviour marks the run as going once the scene
 * has started. Tests then call the manager's operations directly or raise its flags, step the
 * world, and read the outcome from the manager's fields, the world's settings, the sound history
 * or the overlay. Settings that are read at the scene's start must be written before the first
 * step, while calls made without any step show their immediate effects alone. Expected times are
 * counted in frames, sixty to the second.
 */
#include "interface/ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/player.h"
#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Puts the interface in a going run right after the interface's own set-up has cleared that for
// the scene's start.
class RunGoing : public vx::Behaviour<RunGoing> {
 public:
  // Set by the fixture after the behaviour is added; it has to be in place before the first frame,
  // when start reads it.
  vx::Ref<UIManager> ui;
  void start() override {
    if (ui) ui->isStarted = true;
  }
  static void describe(vx::TypeBuilder<RunGoing>& t) { t.name("RunGoing"); }
};

// A ship (its controller switched off, alive) carrying the sound player with clips named after
// their slots, and the interface manager with the widgets it drives.
class UIManagerTest : public ::testing::Test {
 protected:
  // Only builds the scene and runs no frame, so a test can still write settings or change fields
  // before anything starts.
  UIManagerTest() {
    vx::Object& ship = world.create("Ship");
    ship.setTag("Player");
    player = &ship.add<Player>();
    // With the controller off, the score panel shows the menu's stored totals; the test of the
    // run's panel switches it back on.
    player->setEnabled(false);
    player->dead = false;
    ship.add<vx::AudioSource>();
    sounds = &ship.add<AudioScript>();
    for (int i = 0; i < 13; ++i) sounds->Clips.push_back({"clip" + std::to_string(i)});
    // The position in these lists is what matters: each name stands at the index the interface is
    // expected to play for that event, so a sound taken from the wrong slot shows up as a wrong
    // name.
    sounds->MaxHits = {{"high_score"}, {"mass_destruction"}, {"max_hit"}};
    sounds->Musics = {{"unused"}, {"no_missile"}, {"cooldown"}};

    vx::Object& manager = world.create("UIManager");
    manager.setTag("ManagerUI");
    ui = &manager.add<UIManager>();
    ui->MissilePanel = world.create("MissilePanel");
    ui->MissilePanel->setActive(false);
    ui->MissileButtonAndCount = world.create("Gauge").add<vx::Image>();
    ui->TimePanel = world.create("TimePanel");
    ui->TimePanel->setActive(false);
    ui->TimeImage = world.create("TimeImage").add<vx::Image>();
    ui->Powers_Image = world.create("Powers_Image").add<vx::RawImage>();
    // The order fixes the indexes that kPowerUps refers to: 0 for dark matter, 1 for the magnet, 2
    // for hyper.
    for (const char* name : {"DarkMatterIcon", "MagnetIcon", "HyperIcon"}) {
      auto icon = std::make_shared<vx::Texture>();
      icon->name = name;
      ui->powwers_Texture.push_back(icon);
    }
    ui->BombPanel = world.create("BombPanel");
    ui->BombText = world.create("BombText").add<vx::Text>();
    // The score panel is filled by position, so these three must stay in the order kryptonites,
    // stars, destruction.
    for (const char* name : {"Kryptonites", "Stars", "Destruction"})
      ui->ScoreBar.push_back(world.create(name).add<vx::Text>());
    // Created after the manager so that its start comes second; the other way round, the manager's
    // set-up would clear isStarted again and no label would be drawn.
    world.create("RunGoing").add<RunGoing>().ui = *ui;
    // The galaxy played, read at the scene's start: one past the first.
    write(world.settings(), keys::Level_Handler, 1);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  // Adding a half before the cast rounds to the nearest frame; without it 4.9 s, which is 294
  // frames, could be cut to 293 by float error.
  void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Goes up one star at a time so that every count is landed on. A single call with a larger
  // number would step over even counts and over forty, which have effects of their own.
  void stars(int count) {
    for (int i = 0; i < count; ++i) ui->UpdateScore(1);
  }
  // The clips played once over the sources, in order.
  std::vector<std::string> played() {
    std::vector<std::string> clips;
    for (const vx::SoundEvent& event : world.sound().history()) {
      // Other kinds of sound event are left out, so music or stops in the history do not disturb
      // the comparisons.
      if (event.kind == vx::SoundEvent::Kind::OneShot) clips.push_back(event.clip);
    }
    return clips;
  }
  long timesPlayed(const std::string& clip) {
    const std::vector<std::string> clips = played();
    return std::count(clips.begin(), clips.end(), clip);
  }
  std::vector<std::string> labels() {
    std::vector<std::string> texts;
    for (const vx::OverlayLabel& label : world.overlay().labels()) texts.push_back(label.text);
    return texts;
  }
  // Gives null when no label drawn has exactly this text, which also lets tests check that a label
  // is absent. Look it up again after each step, since the labels are drawn anew.
  const vx::OverlayLabel* labelWithText(const std::string& text) {
    for (const vx::OverlayLabel& label : world.overlay().labels()) {
      if (label.text == text) return &label;
    }
    return nullptr;
  }
  // Reads the settings themselves rather than the manager's field, so it proves that a value was
  // written out and not just changed in memory.
  std::int32_t stored(IntKey key) { return read(world.settings(), key); }

  vx::World world;
  Player* player = nullptr;
  AudioScript* sounds = nullptr;
  UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, EveryEvenStarAddsAMissileUntilTheStockHoldsEight) {
  step();
  for (int star = 1; star <= 18; ++star) {
    ui->UpdateScore(1);
    // Star 1 gives 0, star 2 gives 1 and star 16 gives 8; stars 17 and 18 leave the stock at 8.
    EXPECT_EQ(ui->Missile, std::min(star / 2, 8)) << "after star " << star;
    EXPECT_EQ(ui->MissilePanel->activeSelf(), star >= 2) << "after star " << star;
  }
  EXPECT_EQ(ui->score, 18);
}

TEST_F(UIManagerTest, ACloseCallAddsAMissileOnlyWhenItLandsOnAnEvenCount) {
  struct Case {
    int starsBefore;
    int missilesAdded;
  };
  // The parity that counts is the one after both stars are added: 3 becomes 5 and gives nothing, 4
  // becomes 6 and gives one missile. Two stars at once never give two.
  for (const Case c : {Case{3, 0}, Case{4, 1}, Case{0, 1}, Case{7, 0}}) {
    ui->score = c.starsBefore;
    ui->Missile = 0;
    ui->UpdateScore(2);
    ui->CloseCall();
    EXPECT_EQ(ui->score, c.starsBefore + 2);
    EXPECT_EQ(ui->Missile, c.missilesAdded) << "from " << c.starsBefore << " stars";
    EXPECT_TRUE(ui->CloseCallText);
  }
}

TEST_F(UIManagerTest, ReachingExactlyFortyStarsStoresTheGamesCountReadAtStartPlusOne) {
  ui->NumberOfGames = 3;
  ui->score = 38;
  ui->UpdateScore(1);
  // Checks for the key rather than its value, so that even a write of an unchanged count at 39
  // stars would be caught.
  EXPECT_FALSE(world.settings().hasKey("NumberOfGames"));
  ui->UpdateScore(1);
  EXPECT_EQ(stored(keys::NumberOfGames), 4);
  // Stars 41 to 45 must not count the game again; the count goes up on the step to forty, not at
  // every score past it.
  stars(5);
  EXPECT_EQ(stored(keys::NumberOfGames), 4);
}

TEST_F(UIManagerTest, JumpingFrom39To41ByACloseCallLeavesTheGamesCountAlone) {
  ui->NumberOfGames = 1;
  // 39 + 2 is 41, so the score is never equal to forty and the game is not counted.
  ui->score = 39;
  ui->UpdateScore(2);
  EXPECT_EQ(ui->score, 41);
  EXPECT_FALSE(world.settings().hasKey("NumberOfGames"));
  EXPECT_EQ(ui->NumberOfGames, 1);
}

TEST_F(UIManagerTest, ADeadShipCountsNoStarsAndNoKills) {
  player->dead = true;
  ui->UpdateScore(1);
  ui->updateKillScore(100, false);
  EXPECT_EQ(ui->score, 0);
  EXPECT_EQ(ui->DistanceOfShoot, 0);
  EXPECT_EQ(ui->DisplayKill, 0);
  EXPECT_FALSE(ui->StarText);
  EXPECT_TRUE(played().empty());
}

TEST_F(UIManagerTest, TheHitScoreIsAThousandLessTheDistanceAndPicksTheKillLabel) {
  struct Case {
    int distance;
    int hitScore;
    const char* label;  // "" for none
  };
  // The cases sit on both sides of each boundary. Scores above 950 are Brutal, 880 to 950 Killer,
  // 800 to 879 Perfect Hit and 700 to 799 Lethal, while 699 and below draw nothing. A negative
  // distance lifts the score above 1000. The two spaces after Perfect Hit belong to the text.
  const Case cases[] = {
      {120, 880, "Killer +880"},
      {200, 800, "Perfect Hit  +800"},
      {301, 699, ""},
      {100, 900, "Killer +900"},
      {300, 700, "Lethal +700"},
      {201, 799, "Lethal +799"},
      {121, 879, "Perfect Hit  +879"},
      {50, 950, "Killer +950"},
      {49, 951, "Brutal +951"},
      {-20, 1020, "Brutal +1020"},
      {1200, -200, ""},
  };
  write(world.settings(), keys::Level_Handler, 0);  // no record line beside the kill label
  step();
  for (const Case& c : cases) {
    ui->updateKillScore(c.distance, false);
    EXPECT_EQ(ui->DisplayKill, c.hitScore);
    step();
    const std::vector<std::string> drawn = labels();
    if (*c.label) {
      EXPECT_EQ(drawn, std::vector<std::string>{c.label}) << "distance " << c.distance;
    } else {
      // The message is built only when the check fails, and then there is at least one label, so
      // front is not called on an empty list.
      EXPECT_TRUE(drawn.empty()) << "distance " << c.distance << " drew " << drawn.front();
    }
    // Takes the score down before the next case. The eleven cases need only eleven frames, so no
    // clear delayed by a second falls due among them.
    ui->killscoreNull();
  }
}

TEST_F(UIManagerTest, KillsAddUpToTheDestructionTotal) {
  ui->updateKillScore(120, false);
  ui->updateKillScore(200, false);
  // A distance beyond 1000 gives a negative hit score, here -100, which is taken off the total
  // rather than counted as zero.
  ui->updateKillScore(1100, false);
  EXPECT_EQ(ui->DistanceOfShoot, 880 + 800 - 100);
}

TEST_F(UIManagerTest, TheKillLabelClearsOneSecondAfterItIsFirstDrawnAndRedrawingDoesNotExtendIt) {
  write(world.settings(), keys::Level_Handler, 0);  // no record line beside the kill label
  step();
  ui->updateKillScore(100, false);
  step();
  ASSERT_NE(labelWithText("Killer +900"), nullptr);
  stepSeconds(0.5f);
  ui->updateKillScore(50, false);  // a new hit half-way: the first pass's clear still falls due
  // The label was first drawn 30 frames ago, so these 29 frames end one short of its second; the
  // next step is the sixtieth and clears the newer score too.
  step(29);
  EXPECT_EQ(ui->DisplayKill, 950);
  step();
  EXPECT_EQ(ui->DisplayKill, 0);
  EXPECT_TRUE(labels().empty());
}

TEST_F(UIManagerTest, KillLabelsSitAtTheRightOfTheScreenAndOnlyLethalIsShorter) {
  world.input().screenWidth = 720;
  world.input().screenHeight = 1400;
  step();
  ui->updateKillScore(250, false);
  step();
  ASSERT_NE(labelWithText("Lethal +750"), nullptr);
  // On a 720 by 1400 screen both labels start at half the width. Lethal is a fifteenth of the
  // height tall, about 93, and the others a tenth, 140.
  EXPECT_EQ(labelWithText("Lethal +750")->rect, (vx::Rect{360, 200, 360, 1400.0f / 15}));
  ui->updateKillScore(10, false);
  step();
  ASSERT_NE(labelWithText("Brutal +990"), nullptr);
  EXPECT_EQ(labelWithText("Brutal +990")->rect, (vx::Rect{360, 200, 360, 140}));
}

TEST_F(UIManagerTest, BeatingTheHighScoreTwiceInOneRunCelebratesOnce) {
  write(world.settings(), keys::HighScore, 3);
  step();
  EXPECT_EQ(ui->HighScore, 3);
  // Three stars only equal the stored record, and a tie is not a record; the fourth star beats it.
  stars(3);
  EXPECT_EQ(ui->HighScore, 3);
  stars(1);
  EXPECT_EQ(ui->HighScore, 4);
  EXPECT_TRUE(ui->newHighScore);
  EXPECT_EQ(ui->FirstDisplayHS, 1);
  // Lowered by hand because no frame runs here to clear it. If a later star raised it again, the
  // check after the next three stars would fail.
  ui->newHighScore = false;
  stars(3);
  EXPECT_EQ(ui->HighScore, 7);
  EXPECT_EQ(stored(keys::HighScore), 7);
  EXPECT_FALSE(ui->newHighScore);
  EXPECT_EQ(timesPlayed("high_score"), 1);
}

TEST_F(UIManagerTest, BombKillsRaiseTheTotalUncheckedAndTheNextKillChecksTheWholeTotal) {
  write(world.settings(), keys::PreviousKills, 1500);
  step();
  // The second argument marks a bomb kill. The hits score 1000 and 999, so the total of 1999 is
  // already past the record of 1500, yet the record stays put.
  ui->updateKillScore(0, true);
  ui->updateKillScore(1, true);
  EXPECT_EQ(ui->DistanceOfShoot, 1999);
  EXPECT_EQ(ui->PreviousKills, 1500);
  EXPECT_FALSE(ui->HighKills);
  EXPECT_EQ(timesPlayed("clip0"), 2);

  // An ordinary kill adds 100 and compares the whole 2099, so the bomb kills enter the record
  // here. The following kill raises it to 2199 without a second celebration.
  ui->updateKillScore(900, false);
  EXPECT_EQ(ui->PreviousKills, 2099);
  EXPECT_EQ(stored(keys::PreviousKills), 2099);
  EXPECT_TRUE(ui->HighKills);
  EXPECT_EQ(ui->FirstDisplayHK, 1);
  ui->updateKillScore(900, false);
  EXPECT_EQ(ui->PreviousKills, 2199);
  EXPECT_EQ(timesPlayed("mass_destruction"), 1);
}

TEST_F(UIManagerTest, NoDestructionRecordIsCheckedOnceTheLevelIsCleared) {
  // The total still grows by 900 with this flag set; it is only the comparison with the record
  // that is skipped.
  ui->ClearedTransElabled = true;
  ui->updateKillScore(100, false);
  EXPECT_EQ(ui->DistanceOfShoot, 900);
  EXPECT_EQ(ui->PreviousKills, 0);
  EXPECT_FALSE(ui->HighKills);
}

TEST_F(UIManagerTest, AHitAboveTheBestEverIsStoredWithItsSound) {
  write(world.settings(), keys::MaxHit, 900);
  step();
  ui->updateKillScore(100, false);
  // The empty check comes first because back must not be called on an empty list. A hit of exactly
  // 900 ties the record and must stay silent; 901 beats it.
  EXPECT_TRUE(played().empty() || played().back() != "max_hit");
  ui->updateKillScore(99, false);
  EXPECT_EQ(ui->MaxHit, 901);
  EXPECT_EQ(stored(keys::MaxHit), 901);
  EXPECT_EQ(played().back(), "max_hit");
}

TEST_F(UIManagerTest, TheFirstGamesKillSetsTheFirstKillLesson) {
  ui->updateKillScore(500, false);
  EXPECT_FALSE(ui->FirstKill);
  ui->firstGame = true;
  ui->updateKillScore(500, false);
  EXPECT_TRUE(ui->FirstKill);
}

TEST_F(UIManagerTest, TheGaugeFillFollowsTheMissileStock) {
  // The steps are uneven: the fifth and eighth missiles add 0.14 and the others 0.12. A plain
  // division by eight would give 0.125 for one missile and fail.
  const float fills[] = {0, 0.12f, 0.24f, 0.36f, 0.48f, 0.62f, 0.74f, 0.86f, 1};
  for (int missiles = 0; missiles <= 8; ++missiles) {
    ui->Missile = missiles;
    step();
    EXPECT_FLOAT_EQ(ui->MissileButtonAndCount->fillAmount, fills[missiles]) << missiles;
  }
}

TEST_F(UIManagerTest, HyperVelocityKeepsTheStockAndGaugeFullUntilItsTimeRunsOut) {
  write(world.settings(), keys::HyperVelocityTime, 2);
  step();
  ui->Missile = 3;
  ui->HyperText();
  EXPECT_TRUE(ui->MaxAmmoReady);
  EXPECT_EQ(ui->Powers_Image->texture, ui->powwers_Texture[2]);
  step();
  EXPECT_EQ(ui->Missile, 8);
  // Each shot takes the stock from 8 to 7 and the next frame fills it again. Stepping after every
  // shot is what shows that the refill repeats and is not a single gift at pick-up.
  for (int shot = 0; shot < 5; ++shot) {
    ui->BejhoIsInfoKoTutorialKLiye();
    step();
    EXPECT_EQ(ui->Missile, 8);
  }
  step();
  EXPECT_FLOAT_EQ(ui->MissileButtonAndCount->fillAmount, 1);
  stepSeconds(2);
  EXPECT_FALSE(ui->MaxAmmoReady);
  // With the time run out nothing refills the stock, so this shot stays visible as 7 missiles and
  // a gauge of 0.86.
  ui->BejhoIsInfoKoTutorialKLiye();
  step();
  EXPECT_EQ(ui->Missile, 7);
  EXPECT_FLOAT_EQ(ui->MissileButtonAndCount->fillAmount, 0.86f);
}

// Ties a pick-up operation to the setting that holds its duration and to the index of its icon.
// The lambdas below capture nothing, which is why they fit a plain function pointer.
struct PowerUp {
  void (*pickUp)(UIManager&);
  IntKey duration;
  std::size_t icon;
};

// Dark matter and the shield share icon 0, so only their durations tell them apart in the test.
const PowerUp kPowerUps[] = {{[](UIManager& ui) { ui.DarkMatter(); }, keys::SlowDownTime, 0},
                             {[](UIManager& ui) { ui.ShieldTextCall(); }, keys::ShieldTimer, 0},
                             {[](UIManager& ui) { ui.MagnetTextCall(); }, keys::MagnetTime, 1},
                             {[](UIManager& ui) { ui.HyperText(); }, keys::HyperVelocityTime, 2}};

TEST_F(UIManagerTest, EachPowerUpReadsItsOwnDurationAndShowsItsIcon) {
  std::int32_t seconds = 12;
  for (const PowerUp& c : kPowerUps) {
    write(world.settings(), c.duration, seconds);
    c.pickUp(*ui);
    EXPECT_EQ(ui->MaxTime, static_cast<float>(seconds));
    EXPECT_EQ(ui->Powers_Image->texture, ui->powwers_Texture[c.icon]);
    EXPECT_TRUE(ui->TimePanel->activeSelf());
    // Gives each power-up a different duration, 12, 16, 20 and 24, so that reading another one's
    // setting would give the wrong MaxTime.
    seconds += 4;
  }
}

TEST_F(UIManagerTest, TheTimerBarDropsEveryThreeQuartersOfASecondAndHidesWhenNearlyEmpty) {
  write(world.settings(), keys::MagnetTime, 3);
  step();
  ui->MagnetTextCall();
  EXPECT_TRUE(ui->TimePanel->activeSelf());
  std::vector<float> fills;
  std::vector<int> changedAtFrame;
  float last = ui->TimeImage->fillAmount;
  // Four drops take 45 + 3 * 46 = 183 frames, so 240 leaves room to see that nothing changes after
  // the bar is empty.
  for (int frame = 1; frame <= 240; ++frame) {
    step();
    if (ui->TimeImage->fillAmount != last) {
      last = ui->TimeImage->fillAmount;
      fills.push_back(last);
      changedAtFrame.push_back(frame);
    }
  }
  EXPECT_EQ(fills, (std::vector<float>{0.75f, 0.5f, 0.25f, 0}));
  ASSERT_EQ(changedAtFrame.size(), 4u);
  // A step is 0.75 s of waiting plus the frame it waits after each drop.
  EXPECT_EQ(changedAtFrame[0], 45);
  EXPECT_EQ(changedAtFrame[1] - changedAtFrame[0], 46);
  EXPECT_FALSE(ui->TimePanel->activeSelf());
  // The panel being hidden is not enough: the routine must have ended too, or it would go on
  // running behind a hidden bar.
  EXPECT_EQ(world.scheduler().routineCount(*ui), 0u);
}

TEST_F(UIManagerTest, TheTimerBarHidesAsSoonAsOneTenthOrLessIsLeft) {
  write(world.settings(), keys::ShieldTimer, 10);
  step();
  ui->ShieldTextCall();
  bool hiddenAtOneTenth = false;
  // A drop for 10 seconds is 0.75 / 10 = 0.075, so twelve drops leave 0.1. At 46 frames or fewer
  // each they fit the limit, with ten frames to spare.
  for (int frame = 0; frame < 12 * 46 + 10 && !hiddenAtOneTenth; ++frame) {
    step();
    if (ui->TimeImage->fillAmount <= 0.1f) hiddenAtOneTenth = !ui->TimePanel->activeSelf();
  }
  EXPECT_TRUE(hiddenAtOneTenth);
  EXPECT_FLOAT_EQ(ui->TimeImage->fillAmount, 0.1f);
}

TEST_F(UIManagerTest, TheTimerBarHidesAndStopsWhenTheShipDies) {
  step();
  ui->DarkMatter();
  step(60);
  EXPECT_TRUE(ui->TimePanel->activeSelf());
  player->dead = true;
  // Sixty frames are more than one 46-frame wait of the timer, so the routine is certain to wake
  // once and notice the death.
  step(60);
  EXPECT_FALSE(ui->TimePanel->activeSelf());
  EXPECT_EQ(world.scheduler().routineCount(*ui), 0u);
}

TEST_F(UIManagerTest, TheMenuScorePanelShowsKryptonitesStarsOwnedAndBestDestruction) {
  write(world.settings(), keys::Lives, 4);
  write(world.settings(), keys::maxScore, 1234);
  write(world.settings(), keys::PreviousKills, 56000);
  step();
  EXPECT_EQ(ui->ScoreBar[0]->text, "4");
  EXPECT_EQ(ui->ScoreBar[1]->text, "1234");
  EXPECT_EQ(ui->ScoreBar[2]->text, "56000");
}

TEST_F(UIManagerTest, TheRunScorePanelShowsKryptonitesAndTheRunsStarsAndDestruction) {
  // With the controller on, the panel shows the run's own counters instead of the stored totals.
  player->setEnabled(true);
  step();
  ui->lives = 2;
  stars(7);
  ui->updateKillScore(100, false);
  step();
  EXPECT_EQ(ui->ScoreBar[0]->text, "2");
  EXPECT_EQ(ui->ScoreBar[1]->text, "7");
  EXPECT_EQ(ui->ScoreBar[2]->text, "900");
  player->dead = true;
  // Changed after death so that the check can tell a frozen panel, still at 7, from one that goes
  // on following the score.
  ui->score = 9;
  step();
  EXPECT_EQ(ui->ScoreBar[1]->text, "7");
}

TEST_F(UIManagerTest, TheBombCounterShowsTheStoredBombsAndHidesItsPanelWithoutAny) {
  step();
  EXPECT_EQ(ui->BombText->text, "x 0");
  EXPECT_FALSE(ui->BombPanel->activeSelf());
  write(world.settings(), keys::NoOfBombs, 3);
  step();
  EXPECT_EQ(ui->BombText->text, "x 3");
  EXPECT_TRUE(ui->BombPanel->activeSelf());
  player->dead = true;
  // The counter follows the setting frame by frame while the ship lives; after death it keeps the
  // last text, even with no bombs stored.
  write(world.settings(), keys::NoOfBombs, 0);
  step();
  EXPECT_EQ(ui->BombText->text, "x 3");
}

TEST_F(UIManagerTest, KryptonitesPickedUpAreCountedAndStored) {
  write(world.settings(), keys::Lives, 2);
  step();
  ui->livesCount(1);
  EXPECT_EQ(ui->lives, 3);
  EXPECT_EQ(stored(keys::Lives), 3);
}

TEST_F(UIManagerTest, BankingAddsTheRunsStarsToThoseOwnedAndASaleSetsThem) {
  write(world.settings(), keys::maxScore, 100);
  ui->SaveMaxScore(25);
  ui->SaveMaxScore(25);
  // Each call adds to what is stored, 100 + 25 + 25, whereas the sale below replaces the sum with
  // its argument.
  EXPECT_EQ(stored(keys::maxScore), 150);
  ui->SaveSoldMaxScore(40);
  EXPECT_EQ(stored(keys::maxScore), 40);
}

TEST_F(UIManagerTest, CountersNearTheirLimitStopThereInsteadOfWrappingRound) {
  // Signed overflow is undefined in C++, so each counter has to be held at this value before the
  // addition, not corrected after it.
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  write(world.settings(), keys::maxScore, kTop - 10);
  ui->SaveMaxScore(25);
  EXPECT_EQ(stored(keys::maxScore), kTop);

  // Written before the first step because the manager takes its kryptonites from the setting at
  // the start. The first pick-up reaches the limit and the second must leave it there.
  write(world.settings(), keys::Lives, kTop - 1);
  step();
  ui->livesCount(1);
  ui->livesCount(1);
  EXPECT_EQ(stored(keys::Lives), kTop);
  ui->earnedReward();
  EXPECT_EQ(stored(keys::Lives), kTop);
  write(world.settings(), keys::maxScore, 1000);
  ui->BuyKryptonite();
  EXPECT_EQ(ui->lives, kTop);
  EXPECT_EQ(stored(keys::Lives), kTop);

  ui->NumberOfGames = kTop;
  // One star more makes exactly forty, the point at which the games count is raised and stored.
  ui->score = 39;
  ui->UpdateScore(1);
  EXPECT_EQ(stored(keys::NumberOfGames), kTop);
}

TEST_F(UIManagerTest, FiringTakesAMissileAndDeathHidesTheMissilePanel) {
  ui->Missile = 4;
  ui->MissilePanel->setActive(true);
  ui->BejhoIsInfoKoTutorialKLiye();
  EXPECT_EQ(ui->Missile, 3);
  ui->MissilePannelOff();
  EXPECT_FALSE(ui->MissilePanel->activeSelf());
}

TEST_F(UIManagerTest, TheOutOfMissilesMessageSoundsAndLastsThreeSeconds) {
  step();
  ui->NoMissileText();
  // The sound is played by the call itself, while the label needs a frame to be drawn.
  EXPECT_EQ(played(), std::vector<std::string>{"no_missile"});
  step();
  EXPECT_EQ(labels(), std::vector<std::string>{"No Missile!!"});
  stepSeconds(3);
  EXPECT_FALSE(ui->NoMissileTextBool);
  EXPECT_TRUE(labels().empty());
}

TEST_F(UIManagerTest, TheEventLineShowsOnlyTheFirstOfItsMessages) {
  struct Case {
    bool closeCall, noMissile, maxAmmo, noRocket;
    const char* shown;
  };
  // Each row lowers the flag that won the row before, so the order of precedence is read off from
  // top to bottom.
  const Case cases[] = {{true, true, true, true, "CloseCall +2"},
                        {false, true, true, true, "No Missile!!"},
                        {false, false, true, true, "Max Ammo!!"},
                        {false, false, false, true, "Laser Halted!!"}};
  for (const Case& c : cases) {
    ui->CloseCallText = c.closeCall;
    ui->NoMissileTextBool = c.noMissile;
    ui->MaxAmmoText = c.maxAmmo;
    ui->NoRocket = c.noRocket;
    step();
    EXPECT_EQ(labels(), std::vector<std::string>{c.shown});
  }
}

TEST_F(UIManagerTest, OverlayLabelsSitWhereTheScreenSizePutsThem) {
  world.input().screenWidth = 850;
  world.input().screenHeight = 1750;
  write(world.settings(), keys::Level_Handler, 2);
  ui->StarText = true;
  ui->CloseCallText = true;
  ui->newHighScore = true;
  step();
  // The event line, the star tick and the record line are independent and can show together; the
  // list also fixes the order in which they are drawn.
  EXPECT_EQ(labels(), (std::vector<std::string>{"CloseCall +2", "+ 1", "New Highscore"}));
  EXPECT_EQ(labelWithText("CloseCall +2")->rect, (vx::Rect{10, 500, 200, 10}));
  EXPECT_EQ(labelWithText("+ 1")->rect, (vx::Rect{425, 250, 850.0f / 15, 1750.0f / 15}));
  EXPECT_EQ(labelWithText("New Highscore")->rect, (vx::Rect{212.5f, 218.75f, 340, 175}));
  // The halted laser shares the event line with the close call, so it cannot be drawn until that
  // flag is down.
  ui->CloseCallText = false;
  ui->NoRocket = true;
  step();
  EXPECT_EQ(labelWithText("Laser Halted!!")->rect, (vx::Rect{850.0f / 90, 500, 200, 10}));
}

TEST_F(UIManagerTest, TheLabelsUseTheirStyles) {
  // Three different sizes serve as markers: the size found on a label tells which style it was
  // drawn with.
  ui->KillStyle.fontSize = 11;
  ui->HighScoreStyle.fontSize = 22;
  ui->No_Missile_Style.fontSize = 33;
  ui->StarText = true;
  ui->HighKills = true;
  ui->NoRocket = true;
  // Set directly instead of through a kill; 960 falls in the Brutal range.
  ui->DisplayKill = 960;
  step();
  EXPECT_EQ(labelWithText("+ 1")->style.fontSize, 11);
  EXPECT_EQ(labelWithText("Brutal +960")->style.fontSize, 11);
  EXPECT_EQ(labelWithText("Highest Destruction")->style.fontSize, 22);
  EXPECT_EQ(labelWithText("Laser Halted!!")->style.fontSize, 33);
}

TEST_F(UIManagerTest, RecordLabelsWaitOutTheFirstGalaxyAndTheirSoundsStillPlay) {
  write(world.settings(), keys::Level_Handler, 0);
  write(world.settings(), keys::HighScore, 0);
  step();
  stars(1);
  // Longer than the five seconds a record label lasts. The flag is still up afterwards because its
  // clear is counted from the first drawing, which has not happened yet.
  step(400);
  EXPECT_EQ(labelWithText("New Highscore"), nullptr);
  EXPECT_TRUE(ui->newHighScore);
  EXPECT_EQ(played().front(), "high_score");
  ui->Level_Handler = 1;
  step();
  EXPECT_NE(labelWithText("New Highscore"), nullptr);
}

TEST_F(UIManagerTest, TheStarRecordLabelTakesPrecedenceAndEachClearsFiveSecondsAfterFirstDrawn) {
  ui->newHighScore = true;
  ui->HighKills = true;
  step();
  EXPECT_EQ(labels(), std::vector<std::string>{"New Highscore"});
  stepSeconds(4.9f);
  ui->newHighScore = true;  // raised anew: the call of the first pass still falls due
  // These six frames complete 300 since the first drawing. The star record clears and the
  // destruction record appears in the same frame, and its own five seconds start only now.
  step(6);
  EXPECT_FALSE(ui->newHighScore);
  EXPECT_EQ(labels(), std::vector<std::string>{"Highest Destruction"});
  stepSeconds(5);
  EXPECT_FALSE(ui->HighKills);
  EXPECT_TRUE(labels().empty());
}

TEST_F(UIManagerTest, ADelayedClearIsNeverCancelledByTheFlagBeingSetAgain) {
  step();
  ui->UpdateScore(1);
  step(6);
  ui->UpdateScore(1);  // 0.1 s later: its own clear is due at 0.3 s
  // Twelve frames after the first star its 0.2 s clear falls due and lowers the flag, though the
  // second star is only six frames old.
  step(6);
  EXPECT_FALSE(ui->StarText);
  step();
  EXPECT_EQ(labelWithText("+ 1"), nullptr);
}

TEST_F(UIManagerTest, TheStarTickAndTheCloseCallLastTheirOwnTimes) {
  step();
  ui->UpdateScore(2);
  ui->CloseCall();
  // These two delays run from the calls, not from the first drawing: the tick goes at frame 12,
  // which is 0.2 s, and the close call at frame 30, which is 0.5 s.
  step(11);
  EXPECT_NE(labelWithText("+ 1"), nullptr);
  step();
  EXPECT_EQ(labelWithText("+ 1"), nullptr);
  EXPECT_NE(labelWithText("CloseCall +2"), nullptr);
  step(18);
  EXPECT_EQ(labelWithText("CloseCall +2"), nullptr);
}

TEST_F(UIManagerTest, MaxAmmoIsShownOnlyWhenTheSceneRaisesItAndClearsHalfASecondLater) {
  step(10);
  EXPECT_EQ(labelWithText("Max Ammo!!"), nullptr);
  // Raised by hand, as a full stock does not raise it; the half second, 30 frames, runs from the
  // frame that first draws the label.
  ui->MaxAmmoText = true;
  step();
  EXPECT_NE(labelWithText("Max Ammo!!"), nullptr);
  step(30);
  EXPECT_FALSE(ui->MaxAmmoText);
}

TEST_F(UIManagerTest, LabelsAreDrawnOnlyWhileTheShipIsAliveTheRunIsGoingAndNothingHoldsThem) {
  step();
  vx::Object& pause = world.create("PauseBtn");
  pause.setActive(false);
  ui->PauseBtn = pause;
  // Raised without UpdateScore, so no delayed clear is pending and a missing label below can only
  // come from the condition being tested.
  ui->StarText = true;
  ui->isStarted = false;
  step();
  EXPECT_TRUE(labels().empty());
  // The pause button follows the same condition: it stays off until the run is going and is then
  // switched on by the manager.
  EXPECT_FALSE(pause.activeSelf());
  ui->isStarted = true;
  step();
  EXPECT_EQ(labels(), std::vector<std::string>{"+ 1"});
  EXPECT_TRUE(pause.activeSelf());
  // Goes through the two flags by pointer to member and lowers each at the end of its turn, so
  // that each is shown to hold the labels on its own.
  for (bool UIManager::*holds : {&UIManager::Pause, &UIManager::ClearedTransElabled}) {
    ui->*holds = true;
    step();
    // The pause puts up its own word instead.
    const std::vector<std::string> held =
        ui->Pause ? std::vector<std::string>{"Paused"} : std::vector<std::string>{};
    EXPECT_EQ(labels(), held);
    ui->*holds = false;
  }
  player->dead = true;
  step();
  EXPECT_TRUE(labels().empty());
}

TEST_F(UIManagerTest, DelayedCallsStandStillWhileTimeIsStopped) {
  step();
  ui->NoRocketText();
  world.time().timeScale = 0;
  // By the frame count this is more than twice the three seconds, so a clear that ignored the time
  // scale would already have run.
  step(400);
  EXPECT_TRUE(ui->NoRocket);
  world.time().timeScale = 1;
  stepSeconds(3);
  EXPECT_FALSE(ui->NoRocket);
}

// Calls by name are resolved at run time, so the compiler does not notice a renamed or undescribed
// method. The spellings listed here, odd ones included, are part of the interface and must change
// together with their callers.
TEST_F(UIManagerTest, EveryOperationOtherPartsCallIsReachableByName) {
  const vx::TypeInfo& type = ui->typeInfo();
  for (const char* op :
       {"UpdateScore",        "CloseCall",      "updateKillScore", "DarkMatter",
        "HyperText",          "MagnetTextCall", "ShieldTextCall",  "livesCount",
        "StartKaboomText",    "NoMissileText",  "NoRocketText",    "BejhoIsInfoKoTutorialKLiye",
        "MissilePannelOff",   "SaveMaxScore",   "StarTextFalse",   "CloseCallFalse",
        "NoMissileTextFalse", "NoRocketFalse",  "MaxAmmoFalse",    "NewHighScoreFalse",
        "highKillsFalse",     "killscoreNull",  "maxAmmodeactive"}) {
    EXPECT_NE(type.operation(op), nullptr) << op;
  }
  for (const char* field : {"score", "DistanceOfShoot", "DisplayKill", "Missile", "MaxAmmoReady",
                            "TimePanel", "canMove", "firstGame", "Level_Handler", "KillStyle"}) {
    EXPECT_NE(type.field(field), nullptr) << field;
  }
}

}  // namespace
}  // namespace game
