// The run's flow in the real game scene: the control choice and loading, pause and the back key,
// death and the kryptonite revive, the reward video, and leaving for the menu, a restart or the
// exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/progress_keys.h"
#include "platform/ad_network.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "presentation/zet_ads_manager.h"
#include "support/game_fixture.h"

namespace game {
namespace {

// Tests call the interface's button handlers or click its widgets, advance the world by frames,
// then compare three views of the result: fields of the live objects, values in the settings store
// and labels drawn on the overlay. The helpers keep no state of their own. They look things up on
// each call, so they can still be used after a scene change.
class RunFlowTest : public testing::GameFixture {
 protected:
  // Turns seconds into frames at 60 a second, rounded to the nearest. The added half matters
  // because 2.1f * 60 comes out a hair under 126 and the cast alone would give 125 frames. Meant
  // for positive times.
  void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

  // The ship's death as its contacts bring it about, and the 2 s until its death screen opens.
  void die() {
    // The health and the flag are set before died() because this calls it directly, with no
    // contact to set them first. The wait is 126 frames, six past the two seconds, so callers find
    // the death screen open when this returns.
    player().health = 0;
    player().dead = true;
    player().died(true);
    stepSeconds(2.1f);
  }

  vx::Object& restartScreen() { return *player().restartScreen; }
  vx::Object& useLife() { return *player().useLife; }
  // A null reference counts as not shown, and so does an object that is active itself under an
  // inactive parent. Use activeSelf() instead where the object's own switch is what matters.
  bool shown(const vx::Ref<vx::Object>& object) { return object && object->activeInHierarchy(); }
  std::string livesText() { return ui().LivesRequiresText->text; }
  // Reads the settings store, not the interface's copy in memory. Tests that check both ui().lives
  // and this one prove that a change was also written.
  std::int32_t stored(IntKey key) { return read(world.settings(), key); }

  // Finds the first label with exactly this text, or gives nullptr. The pointer leads into the
  // overlay's own list, so finish with it before stepping the world again.
  const vx::OverlayLabel* label(const std::string& text) {
    for (const vx::OverlayLabel& drawn : world.overlay().labels()) {
      if (drawn.text == text) return &drawn;
    }
    return nullptr;
  }
  // Searches the whole history, so true means the clip was started at some time, not that it is
  // playing now.
  bool musicPlayed(const std::string& clip) {
    for (const vx::SoundEvent& event : world.sound().history()) {
      if (event.kind == vx::SoundEvent::Kind::Play && event.clip == clip) return true;
    }
    return false;
  }
};

TEST_F(RunFlowTest, AFreshPlayerWhoDiesIsOfferedAReviveForOneAndIsSentToTheKryptoniteScreen) {
  startRun(world, Controls::Tilt);
  step();
  die();
  EXPECT_TRUE(restartScreen().activeSelf());
  EXPECT_TRUE(useLife().activeInHierarchy());
  EXPECT_EQ(livesText(), "Use 1");

  // The same handler serves the pause and the death screen. With the ship dead it tries to buy a
  // revive, and with 0 kryptonites against a price of 1 it opens the low-kryptonite panel instead.
  ui().ResumeButton();
  EXPECT_TRUE(player().dead) << "nothing was spent";
  EXPECT_TRUE(ui().LowKryp);
  EXPECT_TRUE(shown(ui().lowKryptonitePannel));
  EXPECT_EQ(stored(keys::MenuKey), 8);
  EXPECT_EQ(ui().lives, 0);
  EXPECT_EQ(ui().livesRequired, 1);
}

TEST_F(RunFlowTest, FiveKryptonitesPayForTwoRevivesAtOneThenTwoAndTheThirdIsRefused) {
  write(world.settings(), keys::Lives, 5);
  startRun(world, Controls::Buttons);
  step();
  struct Revive {
    const char* offered;
    bool revives;
    std::int32_t livesAfter;
    const char* nextOffer;
  };
  // The price doubles after each paid revive: 5 - 1 leaves 4, 4 - 2 leaves 2, and 2 cannot meet
  // the price of 4. The refusal takes nothing and leaves the price at 4.
  const Revive revives[] = {
      {"Use 1", true, 4, "Use 2"}, {"Use 2", true, 2, "Use 4"}, {"Use 4", false, 2, "Use 4"}};
  for (const Revive& r : revives) {
    SCOPED_TRACE(r.offered);
    die();
    EXPECT_EQ(livesText(), r.offered);
    ui().ResumeButton();
    EXPECT_EQ(player().dead, !r.revives);
    EXPECT_EQ(ui().lives, r.livesAfter);
    EXPECT_EQ(stored(keys::Lives), r.livesAfter);
    EXPECT_EQ(restartScreen().activeSelf(), !r.revives);
    EXPECT_EQ(shown(ui().lowKryptonitePannel), !r.revives);
    // The next price is read after a frame has run, while the checks above hold as soon as the
    // button handler returns.
    step();
    EXPECT_EQ(livesText(), r.nextOffer);
    // After a paid revive the respawn has to finish and time has to be back at full speed before
    // the next pass kills the ship again. The refused one is last, so the ship may stay dead.
    if (r.revives) {
      stepSeconds(2.5f);  // the blinking respawn runs out
      EXPECT_EQ(world.time().timeScale, 1);
      EXPECT_FALSE(player().Resets);
    }
  }
}

TEST_F(RunFlowTest, AReviveGivesBackTheSteeringButtonsThatTheDeathScreenHid) {
  // One kryptonite is exactly the price of a first revive. With none the button would be refused
  // and the steering buttons would stay hidden.
  write(world.settings(), keys::Lives, 1);
  startRun(world, Controls::Buttons);
  step();
  ASSERT_TRUE(shown(ui().LRBtns));
  die();
  EXPECT_FALSE(shown(ui().LRBtns));
  // The death screen notes that the buttons were up when it hid them.
  EXPECT_TRUE(ui().LrWasActive);
  ui().ResumeButton();
  EXPECT_TRUE(shown(ui().LRBtns));
  EXPECT_TRUE(shown(ui().MissilePanel));
}

TEST_F(RunFlowTest, RestartingAfterADeathBanksTheStarsTwiceAndReplaysTheSameGalaxy) {
  write(world.settings(), keys::maxScore, 100);
  write(world.settings(), keys::Level_Handler, 2);
  startRun(world, Controls::Tilt);
  step();
  ui().score = 7;
  die();
  // Death adds the 7 stars to the 100 already stored and leaves the score standing, so the restart
  // adds the same 7 again: 100, 107, 114.
  EXPECT_EQ(stored(keys::maxScore), 107);
  ui().Restart_Button_Game();
  EXPECT_EQ(stored(keys::maxScore), 114);
  EXPECT_EQ(stored(keys::MenuKey), 9);
  // One frame brings up the loader scene, and the game scene follows about two seconds later. The
  // further step after that lets the new scene's objects run a frame before they are read.
  step();
  EXPECT_EQ(world.scenes().currentName(), "CheckScene");
  stepSeconds(2.1f);
  ASSERT_EQ(world.scenes().currentIndex(), kGameSceneIndex);
  step();
  EXPECT_EQ(ui().Level_Handler, 2);
  EXPECT_EQ(ui().score, 0);
  EXPECT_TRUE(shown(ui().LoadingScreen));
  EXPECT_TRUE(shown(ui().ControlPanel)) << "the control choice is offered again";
}

TEST_F(RunFlowTest, TheMenuButtonBanksTheStarsAndOpensScreenOneThroughTheLoader) {
  write(world.settings(), keys::maxScore, 10);
  startRun(world, Controls::Tilt);
  step();
  // The ship has not died here, so the stars are banked once: 10 + 5 = 15.
  ui().score = 5;
  ui().Main_Menu();
  EXPECT_EQ(stored(keys::maxScore), 15);
  EXPECT_EQ(stored(keys::MenuKey), 1);
  step();
  EXPECT_EQ(world.scenes().currentName(), "CheckScene");
}

// The advertising manager outlives the scene that the way out unloads at once, and it is the one
// that takes the full-screen adverts down two seconds later, in whatever scene is up by then.
TEST_F(RunFlowTest, LeavingARunDestroysTheFullScreenAdvertsTwoSecondsLaterInTheNextScene) {
  for (const char* way : {"Main_Menu", "Restart_Button_Game"}) {
    SCOPED_TRACE(way);
    // Each way out starts from a newly loaded game scene, since the pass before it ended outside
    // its run.
    world.loadScene(kGameSceneIndex);
    startRun(world, Controls::Tilt);
    stepSeconds(2);
    ZetAdsManager* manager = ZetAdsManager::Instance.get();
    ASSERT_TRUE(manager && manager->isLoaded && manager->m_reward_isLoaded);
    manager->ShowInterstitial();  // as leaving may show it
    // These shared pointers keep the adverts alive after the manager has let go of them, so their
    // disposed state can still be asked at the end.
    const std::shared_ptr<vx::ads::Interstitial> shownAdvert = manager->interstitialAd;
    ASSERT_TRUE(shownAdvert && shownAdvert->isShowing());
    const std::shared_ptr<vx::ads::RewardedVideo> video = manager->rewardedVideoAd;
    // Counting starts from this line of the log. Otherwise the second pass would also count the
    // messages of the first.
    const std::size_t before = world.log().lines().size();
    const auto logged = [&](const std::string& text) {
      int n = 0;
      for (std::size_t i = before; i < world.log().lines().size(); ++i) {
        n += world.log().lines()[i].text == text ? 1 : 0;
      }
      return n;
    };
    if (std::string(way) == "Main_Menu") {
      ui().Main_Menu();
    } else {
      ui().Restart_Button_Game();
    }
    // The two waits stand on either side of the two-second mark: after 114 frames nothing is
    // destroyed, and after 126 each advert has been, exactly once.
    stepSeconds(1.9f);
    EXPECT_EQ(world.scenes().currentName(), "CheckScene");
    EXPECT_EQ(logged("InterstitialAdTest was destroyed!"), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(logged("InterstitialAdTest was destroyed!"), 1);
    EXPECT_EQ(logged("RewardedVideoAdTest was destroyed!"), 1);
    EXPECT_TRUE(shownAdvert->isDisposed()) << "the advert shown on leaving is taken down";
    EXPECT_FALSE(shownAdvert->isShowing());
    EXPECT_TRUE(video->isDisposed());
  }
}

TEST_F(RunFlowTest, ExitingForgetsTheGalaxySoTheNextStartHoldsGalaxyZero) {
  write(world.settings(), keys::Passed_Levels, 5);
  step();
  ui().PlayButton(4);
  EXPECT_EQ(stored(keys::Level_Handler), 4);
  // Switched on beforehand so that finding it off afterwards shows that quitting cleared it.
  world.application().screenNeverSleeps = true;
  ui().QuitButton();
  // The key itself must be gone, which a stored 0 would not satisfy.
  EXPECT_FALSE(world.settings().hasKey("Level_Handler"));
  EXPECT_EQ(stored(keys::MenuKey), 0);
  EXPECT_FALSE(world.application().screenNeverSleeps);
  EXPECT_TRUE(world.application().quitRequested);

  // Quitting only raises a flag in this world, so loading the scene again can stand in for the
  // next start on the same settings.
  world.loadScene(kGameSceneIndex);
  step();
  EXPECT_EQ(ui().Level_Handler, 0);
}

TEST_F(RunFlowTest, PausingStopsTimeAndSaysPausedAndResumingRestoresEverything) {
  // The size is set before the run because the label's place depends on it: 410 plus half of 180
  // is 500, the middle of a 1000-wide screen.
  world.input().screenWidth = 1000;
  world.input().screenHeight = 2000;
  startRun(world, Controls::Buttons);
  step();
  ui().PauseButton();
  // Frames still run while the time scale is 0, and this one draws the label that is looked up
  // below.
  step();
  EXPECT_TRUE(player().Paused);
  EXPECT_TRUE(ui().Pause);
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_TRUE(restartScreen().activeSelf());
  EXPECT_TRUE(shown(ui().RestartPanel)) << "the resume button";
  EXPECT_FALSE(useLife().activeInHierarchy()) << "no revive offer on a pause";
  EXPECT_FALSE(shown(ui().MissilePanel));
  EXPECT_FALSE(shown(ui().LRBtns));
  const vx::OverlayLabel* paused = label("Paused");
  ASSERT_NE(paused, nullptr);
  // The row and size of a 1000x2000 screen's label, centred across it.
  EXPECT_EQ(paused->rect, (vx::Rect{410, 400, 180, 60}));
  EXPECT_EQ(paused->style.fontSize, ui().KillStyle.fontSize);

  ui().PauseButton();
  step();
  EXPECT_FALSE(player().Paused);
  EXPECT_FALSE(ui().Pause);
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_FALSE(restartScreen().activeSelf());
  EXPECT_TRUE(shown(ui().MissilePanel));
  EXPECT_TRUE(shown(ui().LRBtns));
  EXPECT_EQ(label("Paused"), nullptr);
}

TEST_F(RunFlowTest, TheRunsScreensButtonsPauseResumeAndLeave) {
  startRun(world, Controls::Tilt);
  step();
  // Clicks go through the widgets, not straight to the handlers, so this also checks that each
  // button is wired to its action. The menu is chosen from a paused run.
  vx::clickWidget(*world.find("PauseBtn"));
  EXPECT_TRUE(ui().Pause);
  vx::clickWidget(*restartScreen().findChild("Card/RestartPanel/ResumeButton"));
  EXPECT_FALSE(ui().Pause);
  vx::clickWidget(*world.find("PauseBtn"));
  vx::clickWidget(*restartScreen().findChild("Card/MenuButton"));
  EXPECT_EQ(stored(keys::MenuKey), 1);
}

TEST_F(RunFlowTest, AHeldBackKeyTogglesThePauseOncePerPress) {
  startRun(world, Controls::Tilt);
  step();
  world.input().press(vx::Key::Escape);
  step(5);
  EXPECT_TRUE(ui().Pause);
  EXPECT_TRUE(player().Paused);
  // Letting go and running a frame makes the next press a separate one.
  world.input().release(vx::Key::Escape);
  step();
  world.input().press(vx::Key::Escape);
  step(5);
  EXPECT_FALSE(ui().Pause);
  EXPECT_FALSE(player().Paused);
  EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(RunFlowTest, TheLoadingScreenShowsTheObjectivesForFourSecondsAndThenTheWavesBegin) {
  step();
  ui().PlayButton(0);
  EXPECT_TRUE(shown(ui().LoadingScreen));
  ui().ControlSelect(1);
  step();
  // The ship is enabled as soon as the controls are chosen, but it cannot move and the wave
  // controller stays off until the loading screen goes.
  EXPECT_TRUE(player().enabled());
  EXPECT_FALSE(ui().isStarted);
  EXPECT_FALSE(ui().canMove);
  EXPECT_FALSE(ui().gameController->activeSelf());
  // Counting the single step above, 235 frames have passed here, short of the 240 in four seconds.
  // The next wait brings it to 247.
  stepSeconds(3.9f);
  EXPECT_TRUE(shown(ui().LoadingScreen));
  stepSeconds(0.2f);
  EXPECT_FALSE(shown(ui().LoadingScreen));
  EXPECT_TRUE(ui().gameController->activeSelf());
  EXPECT_TRUE(ui().isStarted);
  EXPECT_TRUE(ui().canMove);
  EXPECT_TRUE(shown(ui().ScorePanels));
}

TEST_F(RunFlowTest, TheControlChoiceSetsTheSteeringModeAndItsButtons) {
  struct Case {
    std::int32_t control;
    bool tilt;
    bool buttons;
    bool choiceCloses;
  };
  // 1 picks tilt and 0 picks buttons. 5 stands for a value that is neither: the mode stays as it
  // was and the choice stays open, yet the ship is still enabled.
  for (const Case c :
       {Case{1, true, false, true}, Case{0, false, true, true}, Case{5, true, false, false}}) {
    SCOPED_TRACE(c.control);
    // A separate world for each case keeps one choice from carrying over into the next. The scenes
    // must be registered before one is loaded, and a frame runs before the objects are used.
    vx::World own{vx::WorldOptions{.seed = 1, .settings = {}}};
    registerScenes(own);
    own.loadScene(kGameSceneIndex);
    own.frame(kFrame);
    UIManager& manager = *own.findWithTag("ManagerUI")->get<UIManager>();
    Player& ship = *own.findWithTag("Player")->get<Player>();
    // Starting from true lets case 0 show a change and case 5 show that the mode was left alone.
    ship.ButtonOrTilt = true;
    manager.PlayButton(0);
    manager.ControlSelect(c.control);
    EXPECT_EQ(ship.ButtonOrTilt, c.tilt);
    EXPECT_EQ(manager.LRBtns->activeSelf(), c.buttons);
    EXPECT_EQ(manager.ControlPanel->activeSelf(), !c.choiceCloses);
    EXPECT_TRUE(ship.enabled());
  }
}

TEST_F(RunFlowTest, TheSteeringButtonsSteerWhileHeld) {
  startRun(world, Controls::Buttons);
  step();
  vx::Object& left = *ui().LRBtns->findChild("LeftButton");
  vx::pointerDown(left);
  step(10);
  EXPECT_LT(ship().transform().position().x, -40);
  vx::pointerUp(left);
  // The frame after the release is allowed to settle. From then on the position must not change at
  // all, and the move to the right is measured from this resting place.
  step();
  const float stopped = ship().transform().position().x;
  step(10);
  EXPECT_EQ(ship().transform().position().x, stopped);
  vx::Object& right = *ui().LRBtns->findChild("RightButton");
  vx::pointerDown(right);
  step(10);
  EXPECT_GT(ship().transform().position().x, stopped + 40);
}

TEST_F(RunFlowTest, TheGameMusicWaitsForTheRunAndTheLaunchIsMadeOnce) {
  // Half a second in the scene with no run started must leave the music unplayed.
  step(30);
  EXPECT_FALSE(musicPlayed("music_game"));
  startRun(world, Controls::Tilt);
  step();
  EXPECT_TRUE(musicPlayed("music_game"));
  EXPECT_NE(world.find("ForAll(Clone)"), nullptr);
}

TEST_F(RunFlowTest, AWatchedRewardVideoGivesTwoKryptonitesAndClosesTheLowKryptonitePanel) {
  startRun(world, Controls::Tilt);
  step();
  stepSeconds(2);  // the video loads a second after the scene starts
  ASSERT_TRUE(ZetAdsManager::Instance);
  ASSERT_TRUE(ZetAdsManager::Instance->m_reward_isLoaded);
  die();
  ui().ResumeButton();
  ASSERT_TRUE(ui().LowKryp);
  ui().EarnReward();
  EXPECT_EQ(ui().lives, 0) << "not before the video closes";
  stepSeconds(6);  // the video plays to its end and closes
  EXPECT_EQ(ui().lives, 2);
  EXPECT_EQ(stored(keys::Lives), 2);
  EXPECT_FALSE(ui().LowKryp);
  EXPECT_FALSE(shown(ui().lowKryptonitePannel));
  const vx::OverlayLabel* granted = label("+2 Kryptonites.");
  ASSERT_NE(granted, nullptr);
  // Centred under the counters and the hull gauge (the reference screen: a scale of 1).
  EXPECT_EQ(granted->rect, (vx::Rect{108, 250, 864, 80}));
  stepSeconds(2.1f);
  EXPECT_EQ(label("+2 Kryptonites."), nullptr);

  // The reward made it 2 kryptonites and the refused attempt did not raise the price from 1, so
  // the same button now revives.
  ui().ResumeButton();
  EXPECT_FALSE(player().dead) << "the reward pays for the revive";
}

TEST_F(RunFlowTest, AVideoWhoseScreenEndsWithoutACloseEarnsNothingAndSaysSo) {
  startRun(world, Controls::Tilt);
  stepSeconds(2);
  ASSERT_TRUE(ZetAdsManager::Instance && ZetAdsManager::Instance->m_reward_isLoaded);
  ui().EarnReward();
  step(10);
  // Destroys the video ten frames into its showing, so it ends without its close ever being
  // reported.
  ZetAdsManager::Instance->RewardedVideoAdDestroy();
  step(10);
  EXPECT_EQ(ui().lives, 0);
  EXPECT_NE(label("No Luck! Skipped."), nullptr);
  EXPECT_EQ(label("+2 Kryptonites."), nullptr);
  stepSeconds(2.1f);
  EXPECT_EQ(label("No Luck! Skipped."), nullptr);
}

// What a video offered on the death screen comes to, by how it ends: only a video the network
// reports watched to the end pays, and each other ending says what happened.
TEST_F(RunFlowTest, AVideoPaysOnlyWhenTheNetworkReportsItWatchedToTheEnd) {
  struct Case {
    const char* ending;
    bool tappedAway;
    bool serverAccepts;
    bool disposedBeforeShow;
    std::int32_t lives;
    const char* label;
  };
  const Case cases[] = {
      {"watched to the end", false, true, false, 2, "+2 Kryptonites."},
      {"tapped away at once", true, true, false, 0, "No Luck! Skipped."},
      {"watched, the server says no", false, false, false, 0, "Check Your Network Connection"},
      {"could not be shown", false, true, true, 0, "Check Your Network Connection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    // The first case leaves 2 kryptonites in the store. If they were kept, the next case's
    // ResumeButton would buy a revive and the low-kryptonite panel would never open.
    world.settings().deleteAll();
    world.loadScene(kGameSceneIndex);
    startRun(world, Controls::Tilt);
    stepSeconds(2);
    ZetAdsManager* manager = ZetAdsManager::Instance.get();
    ASSERT_TRUE(manager && manager->m_reward_isLoaded);
    manager->object().get<vx::ads::AdNetwork>()->validatesRewards = c.serverAccepts;
    // Done after the loaded check and before the death, so the reward button meets a video that
    // was loaded but is no longer there to show.
    if (c.disposedBeforeShow) manager->RewardedVideoAdDestroy();
    die();
    ui().ResumeButton();
    ASSERT_TRUE(ui().LowKryp);
    ui().EarnReward();
    // Gives the advert's page time to appear before it is looked up and tapped.
    step(2);
    if (c.tappedAway) {
      vx::Object* page = world.find("RewardedVideoAdvert");
      ASSERT_NE(page, nullptr);
      vx::clickWidget(*page);
    }
    // The endings that come at once are checked after 12 frames, while their message is still up.
    // The other two need the video to play through.
    stepSeconds(c.tappedAway || c.disposedBeforeShow ? 0.2f : 6);
    EXPECT_EQ(ui().lives, c.lives);
    EXPECT_EQ(stored(keys::Lives), c.lives);
    EXPECT_EQ(ui().LowKryp, c.lives == 0);
    // Goes through the three messages so that the expected one must be present and the other two
    // absent. Wrapping one side in std::string compares the text, not the pointers.
    for (const char* outcome :
         {"+2 Kryptonites.", "No Luck! Skipped.", "Check Your Network Connection"}) {
      EXPECT_EQ(label(outcome) != nullptr, std::string(outcome) == c.label) << outcome;
    }
    // The death screen and its counters show the new state while the ship is still down.
    EXPECT_TRUE(player().dead);
    EXPECT_EQ(ui().ScoreBar[0]->text, std::to_string(c.lives));
    EXPECT_EQ(livesText(), "Use 1");
  }
}

TEST_F(RunFlowTest, WithNoVideoLoadedTheRewardButtonAsksToCheckTheNetwork) {
  // A single frame is well short of the second the video takes to load, so the button is pressed
  // with nothing to show.
  step();
  ASSERT_TRUE(ZetAdsManager::Instance);
  ASSERT_FALSE(ZetAdsManager::Instance->m_reward_isLoaded);
  ui().EarnReward();
  step();
  EXPECT_NE(label("Check Your Network Connection"), nullptr);
  EXPECT_EQ(ui().lives, 0);
  stepSeconds(2.1f);
  EXPECT_EQ(label("Check Your Network Connection"), nullptr);
}

}  // namespace
}  // namespace game
