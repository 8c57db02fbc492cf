/*
 * Plays the twelve galaxies' objectives against an interface manager wired to real widgets. Game
 * events such as kills, stars, droid ships and Kaboom raise the manager's counters, and a counter
 * that reaches its target moves that objective's state from the galaxy's number to the next one.
 * Each frame then turns the counters into text lines, ticks and a completion notice in the
 * manager's extension. Once all three states have moved, the spawner is told to send the boss, or
 * the final screen opens in the last galaxy. Tests call play() first, since its opening frame sets
 * the scene up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/player.h"
#include "interface/galaxies.h"
#include "interface/manager_extension.h"
#include "interface/menu_handler.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Clips are named after their index in the fixture, so this is the entry at index 3 of
// AudioScript's Clips.
const std::string kNotificationClip = "clip3";

// A living ship with its sound player and hull, the interface manager with the objectives'
// widgets, a switched-off spawner and a menu with its nine screens.
class ObjectivesTest : public ::testing::Test {
 protected:
  ObjectivesTest() {
    vx::Object& ship = world.create("Player");
    ship.setTag("Player");
    player = &ship.add<Player>();
    // With its behaviour switched off, the player stays in the state a test gives it, such as
    // alive here or dead for the revive.
    player->setEnabled(false);
    player->dead = false;
    hull = &ship.add<vx::CapsuleCollider>();
    ship.add<vx::AudioSource>();
    auto& sounds = ship.add<AudioScript>();
    for (int i = 0; i < 13; ++i) sounds.Clips.push_back({"clip" + std::to_string(i)});
    sounds.MaxHits = {{"high_score"}, {"mass_destruction"}, {"max_hit"}};
    sounds.Musics = {{"unused"}, {"no_missile"}, {"cooldown"}};

    vx::Object& manager = world.create("UIManager");
    manager.setTag("ManagerUI");
    ui = &manager.add<UIManager>();
    extension = &manager.add<ManagerExtension>();
    ui->LevelName = world.create("LevelName").add<vx::Text>();
    // Lines are numbered from 1 as on screen but stored from index 0, which is why the helpers
    // below subtract one.
    for (int line = 1; line <= 3; ++line) {
      extension->LoadingChallanges.push_back(
          world.create("Line" + std::to_string(line)).add<vx::Text>());
      vx::Object& tick = world.create("Tick" + std::to_string(line));
      tick.setActive(false);
      extension->ChecklistChallanges.push_back(tick);
    }
    vx::Object& notice = world.create("NotiticationTransform");
    noticeText = &world.create("NoticeText", &notice).add<vx::Text>();
    notice.setActive(false);
    extension->NotiticationTransform = notice;
    vx::Object& banner = world.create("MessagesTransform");
    bannerText = &world.create("MessageText", &banner).add<vx::Text>();
    banner.setActive(false);
    extension->MessagesTransform = banner;
    ui->LevelClearedTrans = world.create("LevelClearedTrans");
    ui->LevelClearedTrans->setActive(false);
    ui->GameShopIntro = world.create("GameShopIntro");
    ui->GameShopIntro->setActive(false);
    // The order fixes the indexes used later: 0 for stars, 1 for destruction, 2 for Kryptonite.
    for (const char* name : {"StarsFigure", "DestructionFigure", "KryptoniteFigure"})
      ui->LevelClearText.push_back(world.create(name).add<vx::Text>());

    vx::Object& spawnerObject = world.create("Spawner");
    spawnerObject.setTag("GameController");
    spawner = &spawnerObject.add<GameController>();
    // An inactive spawner spawns nothing during the frames, yet its boss flag can still be set and
    // read.
    spawnerObject.setActive(false);
    ui->gameController = spawnerObject;

    vx::Object& menuObject = world.create("Canvas1");
    menu = &menuObject.add<MenuHandler>();
    for (int i = 0; i < 9; ++i) {
      vx::Object& screen = world.create("Menu" + std::to_string(i));
      // With the screens hidden at the start, finding screen 7 shown means that the game's end
      // opened it.
      screen.setActive(false);
      menu->Menu.push_back(screen);
    }
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  // A run of `galaxy` under way, as the control choice and the loading screen leave it.
  void play(std::int32_t galaxy, std::int32_t passed = 0) {
    // The cleared count is stored before the frame so that the scene starts with it; the fields
    // are set after the frame so that its setup cannot overwrite them.
    write(world.settings(), keys::Passed_Levels, passed);
    step();
    ui->Passed_Levels = passed;
    ui->Level_Handler = galaxy;
    // A state equal to the galaxy's number means the objective is open, and the number plus one
    // means it is met: in galaxy 3, a 3 becomes a 4.
    ui->FirstObjective = galaxy;
    ui->SecondObjective = galaxy;
    ui->ThirdObjective = galaxy;
    ui->isStarted = true;
  }
  std::array<std::int32_t, 3> states() const {
    return {ui->FirstObjective, ui->SecondObjective, ui->ThirdObjective};
  }
  std::string line(int number) const { return extension->LoadingChallanges[number - 1]->text; }
  bool ticked(int number) const { return extension->ChecklistChallanges[number - 1]->activeSelf(); }
  bool noticeShown() const { return extension->NotiticationTransform->activeSelf(); }
  // Counts over the world's whole sound history, so results add up across steps and do not restart
  // between checks.
  long timesPlayed(const std::string& clip) {
    const auto& history = world.sound().history();
    return std::count_if(history.begin(), history.end(), [&](const vx::SoundEvent& event) {
      return event.kind == vx::SoundEvent::Kind::OneShot && event.clip == clip;
    });
  }
  // The labels reflect the latest frame, so a text drawn earlier and since dropped is no longer
  // found.
  bool drewLabel(const std::string& text) {
    const auto& labels = world.overlay().labels();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const vx::OverlayLabel& label) { return label.text == text; });
  }
  // A kill scored `points` (the callers pass 1000 minus the points).
  void kill(std::int32_t points) { ui->updateKillScore(1000 - points, false); }
  void kaboom(int times) {
    for (int i = 0; i < times; ++i) ui->StartKaboomText();
  }

  vx::World world;
  Player* player = nullptr;
  vx::Collider* hull = nullptr;
  UIManager* ui = nullptr;
  ManagerExtension* extension = nullptr;
  vx::Text* noticeText = nullptr;
  vx::Text* bannerText = nullptr;
  GameController* spawner = nullptr;
  MenuHandler* menu = nullptr;
};

TEST_F(ObjectivesTest, EveryGalaxyShowsItsNameAndItsOpenLinesWithWhatIsLeftToDo) {
  struct Case {
    std::int32_t galaxy;
    const char* name;
    std::array<const char*, 3> lines;
  };
  // X 1, y 0, z 1, 10 stars, destruction 1000, star record 50, destruction record 7000.
  const Case cases[] = {
      {0,
       "Galaxy: Milky Way",
       {"•Collect 90 Stars.", "•Destroy Asteroids/Planets x 5.", "•Destruction score : 4000"}},
      {1,
       "Galaxy: Andromeda",
       {"•Collect Kryptonite x 1", "•Use Kryptonite x 1", "•Destroy Droidships x1."}},
      {2,
       "Galaxy: Whirlpool",
       {"•Collect Dark Matter x1.", "•Collect 490 Stars.", "•Destruction 24000"}},
      {3,
       "Galaxy: Triangulum",
       {"•Collect Magnet x4.", "•Collect Kaboom x2.", "•Destroy Planets/Asteroids x19."}},
      {4,
       "Galaxy: Messier",
       {"•Collect HyperVelocity x6.", "•Destruction score : 99000", "•\tCollect Shield x3 Times."}},
      {5,
       "Galaxy: Sombrero",
       {"•Collect Dark Matter x 3.", "•Use Kaboom x2.", "•Destroy Droidships x19."}},
      {6,
       "Galaxy: Magellanic",
       {"•Beat Your High Star 40", "•Collect Kaboom x4.", "•Use Kaboom x3."}},
      {7,
       "Galaxy: PinWheels",
       {"•Use Kaboom x7.", "•Collect Kaboom x5.", "•Destruction x 249000."}},
      {8,
       "Galaxy: Centaurus A",
       {"•Destroy Droid Ships x 24.", "•Collect Sheild x 6 times.",
        "•Beat your Max Destruction 6000"}},
      {9,
       "Galaxy: Black Eye",
       {"•Beat your Highest Star 40", "•Collect Kaboom x10.", "•Collect Magnet x19."}},
      {10,
       "Galaxy: Sagittarius",
       {"•Destruction 499000", "•Destroy Droid Ships x 24.", "•Collect HyperVelocity x20."}},
      {11,
       "Galaxy: Cirinus",
       {"•Beat your High Star 40", "•Beat your Max Destruction 6000",
        "•Destroy Asteroids/Planets x499."}},
  };
  // One frame sets the scene up before the first case writes its values into the manager.
  step();
  for (const Case& c : cases) {
    ui->Level_Handler = c.galaxy;
    // Each line shows its target minus the matching value: 100 - 10 = 90 stars in galaxy 0, 25 - 1
    // = 24 droid ships in galaxy 8, and 7000 - 1000 = 6000 for its destruction record.
    ui->XCounter = 1;
    ui->yCounter = 0;
    ui->zCounter = 1;
    ui->score = 10;
    ui->DistanceOfShoot = 1000;
    ui->HighScore = 50;
    ui->PreviousKills = 7000;
    step();
    EXPECT_EQ(ui->LevelName->text, c.name);
    for (int number = 1; number <= 3; ++number) {
      EXPECT_EQ(line(number), c.lines[static_cast<std::size_t>(number - 1)])
          << "galaxy " << c.galaxy << ", line " << number;
      EXPECT_FALSE(ticked(number)) << "galaxy " << c.galaxy << ", line " << number;
    }
  }
  // None of the cases brings a line down to zero, so no completion may have been announced.
  EXPECT_FALSE(noticeShown());
}

TEST_F(ObjectivesTest, AGalaxyOutsideTheTwelveLeavesTheLinesAsTheyWere) {
  play(2);
  step();
  const std::string before = line(2);
  ui->Level_Handler = 12;
  // Under galaxy 2 this score would turn its second line into 500 - 499 = 1 star left, so an
  // unchanged line proves that nothing was rewritten.
  ui->score = 499;
  step();
  EXPECT_EQ(line(2), before);
  EXPECT_EQ(ui->LevelName->text, "Galaxy: Whirlpool");
}

TEST_F(ObjectivesTest, ACloseCallAt99StarsMeetsTheFirstGalaxysStarObjectiveAt101) {
  play(0);
  ui->score = 98;
  ui->UpdateScore(1);
  EXPECT_EQ(ui->FirstObjective, 0);
  // The score jumps from 99 to 101 without being 100, so the objective has to accept a value past
  // its target and not just an exact hit.
  ui->UpdateScore(2);
  ui->CloseCall();
  EXPECT_EQ(ui->score, 101);
  EXPECT_EQ(ui->FirstObjective, 1);
  step();
  EXPECT_EQ(line(1), "•Collect Stars x 0");
  EXPECT_TRUE(ticked(1));
}

TEST_F(ObjectivesTest, TheFirstGalaxyTestsItsDestructionScoreOnlyFromTheFifthKillOn) {
  play(0);
  // Four kills of 2000 already pass the 5000 needed, but the third objective stays open because
  // its test waits for the fifth kill.
  for (int i = 0; i < 4; ++i) kill(2000);
  EXPECT_EQ(ui->DistanceOfShoot, 8000);
  EXPECT_EQ(ui->yCounter, 4);
  EXPECT_EQ(states(), (std::array<std::int32_t, 3>{0, 0, 0}));
  // A single point is enough here: the kill is the fifth, which meets the second objective and
  // lets the total of 8001 meet the third.
  kill(1);
  EXPECT_EQ(states(), (std::array<std::int32_t, 3>{0, 1, 1}));
}

TEST_F(ObjectivesTest, OnceTheFifthKillIsInEveryLaterKillTestsTheFirstGalaxysDestructionScore) {
  play(0);
  // Five kills give 4500, which is 500 short; the next two bring 4900 and then exactly 5000, which
  // counts as reached.
  for (int i = 0; i < 5; ++i) kill(900);
  EXPECT_EQ(states(), (std::array<std::int32_t, 3>{0, 1, 0}));
  kill(400);
  EXPECT_EQ(ui->ThirdObjective, 0);
  kill(100);
  EXPECT_EQ(ui->DistanceOfShoot, 5000);
  EXPECT_EQ(ui->ThirdObjective, 1);
  // The counter stays at 5 after seven kills because the second objective was already met at the
  // fifth.
  EXPECT_EQ(ui->yCounter, 5);
}

TEST_F(ObjectivesTest, AKryptoniteAndADroidShipCountDownTheSecondGalaxysLines) {
  play(1);
  ui->livesCount(1);
  // One of the two droid ships needed is down, so the third line shows 2 - 1 = 1.
  ui->DroidShipDestroyed(1);
  step();
  EXPECT_EQ(line(1), "•Collect Kryptonite x 1");
  EXPECT_EQ(line(3), "•Destroy Droidships x1.");
  ui->DroidShipDestroyed(1);
  EXPECT_EQ(ui->ThirdObjective, 2);
  ui->DroidShipDestroyed(1);
  EXPECT_EQ(ui->XCounter, 2) << "a met objective counts no more";
}

TEST_F(ObjectivesTest, OnlyARevivePutsTheSecondGalaxysKryptoniteToUse) {
  play(1);
  // An ordinary score update leaves the objective open, which separates it from the revive below.
  ui->UpdateScore(1);
  EXPECT_EQ(ui->SecondObjective, 1);
  ui->lives = 3;
  // The revive is set up by hand: a dead player and lives left to spend.
  player->dead = true;
  ui->ResumeIfLives();
  EXPECT_EQ(ui->SecondObjective, 2);
  step();
  EXPECT_EQ(line(2), "•Use Kryptonite x 0");
  EXPECT_TRUE(ticked(2));
}

TEST_F(ObjectivesTest, BeatingTheStarRecordTicksTheFirstLineAndAnnouncesIt) {
  play(6);
  ui->HighScore = 10;
  ui->score = 8;
  // The score becomes 9 against a record of 10, so the line shows 1. Two more stars make 11, which
  // is past the record.
  ui->UpdateScore(1);
  step();
  EXPECT_EQ(line(1), "•Beat Your High Star 1");
  EXPECT_FALSE(ticked(1));
  EXPECT_FALSE(noticeShown());
  ui->UpdateScore(1);
  ui->UpdateScore(1);
  EXPECT_EQ(ui->FirstObjective, 7);
  step();
  EXPECT_EQ(line(1), "•Bravo!You Did it Again");
  EXPECT_TRUE(ticked(1));
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(noticeText->text, "Objective : 1 Completed");
}

TEST_F(ObjectivesTest, BeatingTheDestructionRecordMeetsItsObjectiveOnlyAtTheFirstRaise) {
  play(8);
  ui->PreviousKills = 1500;
  // A total of 1000 stays under the record of 1500; the second kill makes 2000 and passes it.
  kill(1000);
  EXPECT_EQ(ui->ThirdObjective, 8);
  kill(1000);
  EXPECT_EQ(ui->ThirdObjective, 9);
  EXPECT_EQ(ui->FirstDisplayHK, 1);
}

TEST_F(ObjectivesTest, OneKaboomCountsOnBothKaboomLinesOfTheEighthGalaxy) {
  play(7);
  kaboom(4);
  EXPECT_EQ(ui->XCounter, 4);
  EXPECT_EQ(ui->yCounter, 4);
  // The fifth Kaboom completes the second line, whose target is 5, while the first line still
  // needs 3 more to reach 8.
  kaboom(1);
  EXPECT_EQ(states(), (std::array<std::int32_t, 3>{7, 8, 7}));
  kaboom(3);
  EXPECT_EQ(ui->XCounter, 8);
  // The second line's counter stopped at its target, although both lines were fed by the same
  // eight calls.
  EXPECT_EQ(ui->yCounter, 5);
  EXPECT_EQ(states(), (std::array<std::int32_t, 3>{8, 8, 7}));
  step();
  EXPECT_TRUE(ticked(1));
  EXPECT_TRUE(ticked(2));
  EXPECT_FALSE(ticked(3));
}

TEST_F(ObjectivesTest, DroidShipsCountOnlyTowardTheirOwnGalaxysOpenObjective) {
  struct Case {
    std::int32_t galaxy;
    std::int32_t target;
    std::int32_t UIManager::*counter;
    std::int32_t UIManager::*state;
  };
  // Pointers to members let each row name the counter and the state its galaxy uses, since both
  // differ between galaxies.
  const Case cases[] = {{1, 2, &UIManager::XCounter, &UIManager::ThirdObjective},
                        {5, 20, &UIManager::zCounter, &UIManager::ThirdObjective},
                        {8, 25, &UIManager::XCounter, &UIManager::FirstObjective},
                        {10, 25, &UIManager::XCounter, &UIManager::FirstObjective}};
  step();
  for (const Case& c : cases) {
    ui->XCounter = ui->yCounter = ui->zCounter = 0;
    // Setting the states to the galaxy's number opens all three objectives again, which is needed
    // because the cases share one manager.
    ui->Level_Handler = ui->FirstObjective = ui->SecondObjective = ui->ThirdObjective = c.galaxy;
    ui->DroidShipDestroyed(c.galaxy + 1);
    EXPECT_EQ(ui->*c.counter, 0) << "another galaxy's droid ship, galaxy " << c.galaxy;
    // Stops at target - 1 calls, 19 for galaxy 5, so that the single call after the check is the
    // one that meets the objective.
    for (std::int32_t i = 1; i < c.target; ++i) ui->DroidShipDestroyed(c.galaxy);
    EXPECT_EQ(ui->*c.state, c.galaxy) << "one short, galaxy " << c.galaxy;
    ui->DroidShipDestroyed(c.galaxy);
    EXPECT_EQ(ui->*c.state, c.galaxy + 1) << "galaxy " << c.galaxy;
    EXPECT_EQ(galaxies::droidShipTarget(c.galaxy), c.target);
  }
  // A galaxy without a droid ship objective reports a target of 0.
  EXPECT_EQ(galaxies::droidShipTarget(0), 0);
}

TEST_F(ObjectivesTest, MeetingAllThreeSendsTheBossOnlyInAGalaxyNotYetCleared) {
  struct Case {
    std::int32_t passed;
    bool bossSent;
  };
  // Galaxy 3 counts as cleared once the stored count is above 3, so 3 sends the boss while 4 and
  // 11 do not.
  for (const Case c : {Case{3, true}, Case{4, false}, Case{11, false}}) {
    SCOPED_TRACE(c.passed);
    // The three cases run in the same world, so the flag from the case before has to be taken back
    // first.
    spawner->bossBejhDiya = false;
    play(3, c.passed);
    ui->FirstObjective = 4;
    ui->SecondObjective = 4;
    // The kill raises this to 20, the target of galaxy 3's third line, and so completes the last
    // open objective.
    ui->zCounter = 19;
    kill(500);
    EXPECT_EQ(states(), (std::array<std::int32_t, 3>{4, 4, 4}));
    EXPECT_EQ(spawner->bossBejhDiya, c.bossSent);
    EXPECT_EQ(extension->MessagesTransform->activeSelf(), c.bossSent);
    EXPECT_EQ(bannerText->text, c.bossSent ? "Boss Arrived !!" : "");
    // The next case expects an empty text when no boss is sent, so the banner must have cleared
    // itself by then.
    step(200);  // 3.3 s: the banner's 159 fixed steps run out
  }
}

TEST_F(ObjectivesTest, TwoObjectivesMetOfThreeSendNoBoss) {
  play(3);
  ui->FirstObjective = 4;
  ui->zCounter = 19;
  kill(500);
  // The second state is still 3, and that alone holds the boss back.
  EXPECT_EQ(states(), (std::array<std::int32_t, 3>{4, 3, 4}));
  EXPECT_FALSE(spawner->bossBejhDiya);
  EXPECT_FALSE(extension->MessagesTransform->activeSelf());
}

TEST_F(ObjectivesTest, ClearingTheFifthGalaxyStoresFiveAndShowsTheClearedPanelAfter1_75s) {
  write(world.settings(), keys::maxScore, 100);
  play(4, 4);
  ui->FirstObjective = ui->SecondObjective = ui->ThirdObjective = 5;
  ui->score = 42;
  ui->DistanceOfShoot = 9000;
  ui->lives = 3;
  ui->ClearLevel();
  EXPECT_EQ(read(world.settings(), keys::Passed_Levels), 5);
  // The run's 42 stars are added to the 100 already stored.
  EXPECT_EQ(read(world.settings(), keys::maxScore), 142);
  EXPECT_FALSE(hull->enabled());
  EXPECT_TRUE(ui->LevelCleared);
  EXPECT_TRUE(ui->ClearedTransElabled);
  step();
  EXPECT_TRUE(drewLabel("Level Cleared."));
  EXPECT_TRUE(drewLabel("Next Level Unlocked."));
  // The figures are filled in while the cleared panel is still hidden, so they are ready when it
  // appears.
  EXPECT_EQ(ui->LevelClearText[0]->text, " : 42");
  EXPECT_EQ(ui->LevelClearText[1]->text, " : 9000");
  EXPECT_EQ(ui->LevelClearText[2]->text, " : 3");
  EXPECT_FALSE(ui->LevelClearedTrans->activeSelf());
  EXPECT_FALSE(ui->GameShopIntro->activeSelf()) << "the shop is introduced after galaxy 0 only";
  step(103);  // 1.75 s after the clear
  EXPECT_TRUE(ui->LevelCleared);
  // 104 frames of 1/60 s come to 1.73 s, just short of the delay; these two bring the total to
  // 1.77 s and past it.
  step(2);
  EXPECT_FALSE(ui->LevelCleared);
  EXPECT_TRUE(ui->ClearedTransElabled);
  EXPECT_TRUE(ui->LevelClearedTrans->activeSelf());
  EXPECT_FALSE(drewLabel("Level Cleared."));
}

TEST_F(ObjectivesTest, ClearingTheFirstGalaxyIntroducesTheShop) {
  play(0);
  ui->FirstObjective = ui->SecondObjective = ui->ThirdObjective = 1;
  ui->ClearLevel();
  step();
  EXPECT_EQ(read(world.settings(), keys::Passed_Levels), 1);
  EXPECT_TRUE(ui->GameShopIntro->activeSelf());
}

TEST_F(ObjectivesTest, TheLastGalaxyEndsOnTheFinalScreenAtTheNextLateStepWithoutABoss) {
  play(11, 11);
  ui->HighScore = 5;
  ui->score = 5;
  // Six stars beat the record of 5 and meet the first objective; the kill after it meets the
  // second, and the 500th on zCounter the third.
  ui->UpdateScore(1);
  kill(900);
  ui->zCounter = 499;
  kill(900);
  EXPECT_EQ(states(), (std::array<std::int32_t, 3>{12, 12, 12}));
  EXPECT_FALSE(extension->MessagesTransform->activeSelf());
  EXPECT_FALSE(spawner->bossBejhDiya);
  EXPECT_FALSE(menu->Menu[7]->activeSelf());
  // The settings still hold unsaved changes here; the next step opens screen 7 and saves them.
  EXPECT_TRUE(world.settings().dirty());
  step();
  EXPECT_TRUE(menu->Menu[7]->activeSelf());
  EXPECT_FALSE(world.settings().dirty());
  // The stored count stays at 11, because this ending does not go through ClearLevel.
  EXPECT_EQ(read(world.settings(), keys::Passed_Levels), 11);
}

TEST_F(ObjectivesTest, TheLastGalaxyWaitsForAllThreeObjectives) {
  play(11, 11);
  // The second objective is left at 11, and three frames pass to show that the ending does not
  // come late either.
  ui->FirstObjective = 12;
  ui->ThirdObjective = 12;
  step(3);
  EXPECT_FALSE(menu->Menu[7]->activeSelf());
}

TEST_F(ObjectivesTest, ANoticeChimesOnItsEleventhAndTwelfthFramesAndGoesAfter220) {
  play(3);
  // Five is the target of galaxy 3's first line, so the notice starts with the next frame.
  ui->XCounter = 5;
  step(10);
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(timesPlayed(kNotificationClip), 0);
  step();
  EXPECT_EQ(timesPlayed(kNotificationClip), 1);
  step();
  EXPECT_EQ(timesPlayed(kNotificationClip), 2);
  // 10 + 1 + 1 + 208 = 220 frames, the last one on which the notice is still up.
  step(208);
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(extension->ObjCounter, 220);
  step();
  EXPECT_FALSE(noticeShown());
  EXPECT_FALSE(extension->ObjOneComp);
  step(30);
  EXPECT_FALSE(noticeShown()) << "a line is announced once per scene";
  EXPECT_EQ(timesPlayed(kNotificationClip), 2);
  EXPECT_TRUE(ticked(1));
}

TEST_F(ObjectivesTest, TwoLinesDoneAtOnceShareTheNoticeAndTheLaterLineIsShown) {
  play(3);
  ui->XCounter = 5;
  ui->yCounter = 2;
  step();
  EXPECT_EQ(noticeText->text, "Objective : 2 Completed");
  // Both completed lines advance the shared counter in the same frame, so it stands at 2 where one
  // line alone would have made it 1.
  EXPECT_EQ(extension->ObjCounter, 2);
}

TEST_F(ObjectivesTest, TheGalaxiesClearedAndTheNextOneAreOpenAndTheShopOnceOneIsCleared) {
  for (const std::int32_t passed : {0, 2, 11}) {
    SCOPED_TRACE(passed);
    vx::World scene;
    // Stored before the first frame, in which the manager reads it and sets its buttons.
    write(scene.settings(), keys::Passed_Levels, passed);
    auto& manager = scene.create("UIManager").add<UIManager>();
    manager.ShopButton = scene.create("ShopButton").add<vx::Button>();
    for (int galaxy = 0; galaxy < 12; ++galaxy)
      manager.Level_Buttons.push_back(
          scene.create("Galaxy" + std::to_string(galaxy)).add<vx::Button>());
    scene.frame(kFrame);
    EXPECT_EQ(manager.Passed_Levels, passed);
    EXPECT_EQ(manager.ShopButton->interactable, passed > 0);
    for (std::int32_t galaxy = 0; galaxy < 12; ++galaxy) {
      // With 2 galaxies cleared, buttons 0, 1 and 2 are open and 3 to 11 are closed.
      EXPECT_EQ(manager.Level_Buttons[static_cast<std::size_t>(galaxy)]->interactable,
                galaxy <= passed)
          << galaxy;
    }
  }
}

}  // namespace
}  // namespace game
