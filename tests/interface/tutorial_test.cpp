// The first game's lessons in the real game scene: the steering and star hints, the edge hint,
// the firing lesson with its slow motion, the first kill and the closing words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/run_start.h"
#include "core/player.h"
#include "interface/progress_keys.h"
#include "interface/start_fire.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "support/game_fixture.h"

namespace game {
namespace {

// Walks a first game through its lessons by feeding the interface stars, kills, ship positions and
// held buttons, then checking which hints, pointers, labels and time scale follow. The lessons
// build on one another: steering away from the centre calls up the star hint, a stock of two
// missiles starts the firing lesson, and the first kill leads to the closing words. Many checks
// sit a frame or two either side of a delay, so the step counts depend on the frames already spent
// before them.
constexpr std::int32_t kTilt = 1;
constexpr std::int32_t kButtons = 0;
// These are positions in the interface's InstructionArrows list, so they have to follow the order
// in which the scene fills it.
constexpr std::size_t kStarsPointer = 0;
constexpr std::size_t kDestructionPointer = 1;
constexpr std::size_t kMissilePointer = 2;
constexpr std::size_t kLaserPointer = 3;

class Tutorial : public testing::GameFixture {
 protected:
  // The way a player gets into a run: a galaxy, a control, then the four-second loading screen.
  void startGame(std::int32_t control) {
    step();  // the menu is up
    ui().PlayButton(0);
    ui().ControlSelect(control);
    // 241 frames, one more than the four seconds of the loading screen, so the run is under way
    // when this returns.
    step(4 * 60 + 1);
  }
  // Adds the stars one at a time, so that the missile stock passes through each value on the way
  // up. The firing lesson starts when the stock reaches 2 and could be missed by a larger jump.
  void stars(int count) {
    for (int i = 0; i < count; ++i) ui().UpdateScore(1);
  }
  // Only x matters to the hints; the other two coordinates just hold the ship at a fixed height
  // and depth.
  void placeShip(float x) { ship().transform().setPosition({x, -300, 35}); }

  const vx::OverlayLabel* label(const std::string& text) {
    for (const vx::OverlayLabel& drawn : world.overlay().labels()) {
      if (drawn.text == text) return &drawn;
    }
    return nullptr;
  }
  bool drawn(const std::string& text) { return label(text) != nullptr; }
  // A lost pointer counts as hidden, while an index beyond the list throws and fails the test.
  bool pointerShown(std::size_t index) {
    const vx::Object* pointer = ui().InstructionArrows.at(index).get();
    return pointer && pointer->activeSelf();
  }
  // Hint 0 is the one for tilting and hint 1 the one for the buttons.
  bool hintShown(std::size_t index) {
    const vx::Object* hint = ui().MoveTutorial.at(index).get();
    return hint && hint->activeSelf();
  }
  vx::Object* named(const std::string& name) {
    for (vx::Object* object : world.objects()) {
      if (object->name() == name) return object;
    }
    return nullptr;
  }
  // The banner's text while its panel is up, else "".
  std::string banner() {
    // The panel can be found while it is switched off, so its own state decides whether there is a
    // banner to read.
    vx::Object* panel = named("MessagesTransform");
    if (!panel || !panel->activeSelf()) return "";
    const auto* text = panel->getInChildren<vx::Text>(true);
    return text ? text->text : "";
  }
  float timeScale() { return world.time().timeScale; }
  float W() { return static_cast<float>(world.input().screenWidth); }
  float H() { return static_cast<float>(world.input().screenHeight); }
};

TEST_F(Tutorial, TheFirstGameOpensWithTheHintForTheChosenControlAndNoMissilePanel) {
  startGame(kButtons);
  EXPECT_TRUE(ui().firstGame);
  EXPECT_TRUE(ui().InsWellDone);
  EXPECT_TRUE(hintShown(1));
  EXPECT_FALSE(hintShown(0));
  EXPECT_FALSE(ui().MissilePanel->activeSelf());
  // None of the four pointers may be up yet, as each one waits for its own lesson.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(pointerShown(i)) << "pointer " << i;
}

TEST_F(Tutorial, TiltingPlayersGetTheTiltHint) {
  startGame(kTilt);
  EXPECT_TRUE(hintShown(0));
  EXPECT_FALSE(hintShown(1));
}

// The ship flies about two thirds of the way down the screen whichever way the phone is held;
// a steering hint that reached below 0.6 of the height covered it on a phone on its side.
TEST_F(Tutorial, TheSteeringHintsStandClearAboveTheShip) {
  for (const vx::Vec2 size :
       {vx::Vec2{1170, 2532}, vx::Vec2{2532, 1170}, vx::Vec2{1280, 720}, vx::Vec2{720, 1280}}) {
    for (std::size_t i = 0; i < 2; ++i) {
      const vx::Object* hint = ui().MoveTutorial.at(i).get();
      ASSERT_NE(hint, nullptr);
      const vx::Rect at = vx::screenRect(*hint, size);
      EXPECT_GE(at.y, 0) << hint->name() << " at " << size.x << "x" << size.y;
      // The limit follows the height of the screen: on a phone on its side, 1170 high, the hint
      // has to end by 702.
      EXPECT_LE(at.y + at.height, 0.6f * size.y)
          << hint->name() << " at " << size.x << "x" << size.y;
    }
  }
}

// The limit is strict and the same on both sides: 30 and -30 still keep the steering hint, 31 and
// -31 replace it. The label, the pointer and the hint change over together.
TEST_F(Tutorial, CollectStarsShowsOnlyOnceTheShipHasSteeredMoreThanThirtyUnitsAway) {
  startGame(kButtons);
  struct Case {
    float x;
    bool shown;
  };
  // The hints stay up while the ship is near the centre; the cases that show the label follow.
  for (const Case c : {Case{0, false}, Case{30, false}, Case{-30, false}, Case{29.5f, false},
                       Case{31, true}, Case{-31, true}, Case{150, true}}) {
    placeShip(c.x);
    step();
    EXPECT_EQ(drawn("Collect Stars !!"), c.shown) << "at x = " << c.x;
    EXPECT_EQ(hintShown(1), !c.shown) << "at x = " << c.x;
    EXPECT_EQ(pointerShown(kStarsPointer), c.shown) << "at x = " << c.x;
  }
  const vx::OverlayLabel* shown = label("Collect Stars !!");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->rect, (vx::Rect{W() / 2, H() / 5, W() / 2, H() / 10}));
  EXPECT_EQ(shown->style.fontSize, ui().KillStyle.fontSize);
}

TEST_F(Tutorial, APlayerWhoStaysNearTheCentreNeverSeesCollectStars) {
  startGame(kButtons);
  for (int frame = 0; frame < 120; ++frame) {
    // Jumping between the two limits covers 60 units a frame, yet the ship is never more than 30
    // from the centre. This shows that the hint goes by distance from the centre and not by
    // distance travelled.
    placeShip(frame % 2 ? 30.0f : -30.0f);
    step();
    ASSERT_FALSE(drawn("Collect Stars !!")) << "frame " << frame;
  }
  EXPECT_TRUE(hintShown(1));
}

TEST_F(Tutorial, TheFirstStarEndsCollectStars) {
  startGame(kButtons);
  placeShip(80);
  step();
  ASSERT_TRUE(drawn("Collect Stars !!"));
  stars(1);
  step();
  EXPECT_FALSE(drawn("Collect Stars !!"));
  // Only the words go with the first star; the pointer stays up until the firing lesson takes
  // over.
  EXPECT_TRUE(pointerShown(kStarsPointer));
}

TEST_F(Tutorial, TheEdgeHintNamesTheSideAndIsDrawnEvenWhilePaused) {
  startGame(kButtons);
  struct Case {
    float x;
    const char* hint;
  };
  // 149 shows nothing and 149.5 does, so the limit lies between them. Going from one side to the
  // other and back also shows that the hint is taken down again and not merely added.
  for (const Case c : {Case{150, "Right Bound"}, Case{-150, "Left Bound"}, Case{149, nullptr},
                       Case{-149, nullptr}, Case{149.5f, "Right Bound"}}) {
    placeShip(c.x);
    step();
    EXPECT_EQ(drawn("Right Bound"), c.hint && std::string(c.hint) == "Right Bound") << c.x;
    EXPECT_EQ(drawn("Left Bound"), c.hint && std::string(c.hint) == "Left Bound") << c.x;
    EXPECT_EQ(ui().InsBorders, c.hint != nullptr) << c.x;
    if (c.hint) {
      EXPECT_EQ(label(c.hint)->rect, (vx::Rect{W() / 4, H() / 5, W() / 10, H() / 20}));
    }
  }

  ui().PauseButton();
  placeShip(150);
  step();
  EXPECT_TRUE(drawn("Right Bound"));
  EXPECT_FALSE(drawn("Collect Stars !!")) << "the star hint waits out the pause";
}

TEST_F(Tutorial, TheLessonRunsInOrderWithItsTimeScales) {
  startGame(kButtons);
  // Two stars make one missile, so three stars give 1 and the fourth gives 2, which starts the
  // lesson and its banner.
  stars(3);
  EXPECT_EQ(ui().Missile, 1);
  EXPECT_FALSE(ui().FirstGameIns);
  stars(1);
  EXPECT_EQ(ui().Missile, 2);
  EXPECT_TRUE(ui().FirstGameIns);
  EXPECT_EQ(ui().ShootMissileText, 1);
  EXPECT_EQ(banner(), "2 Stars = 1 Missele ");

  // Aim: the missile pointer, the lead-in's two seconds at full speed, then slow motion.
  step();
  EXPECT_TRUE(drawn("Missile Fire !!"));
  EXPECT_EQ(label("Missile Fire !!")->rect, (vx::Rect{W() / 2, H() / 5, W() / 2, H() / 10}));
  EXPECT_FALSE(ui().InsWellDone);
  EXPECT_TRUE(pointerShown(kMissilePointer));
  EXPECT_FALSE(pointerShown(kStarsPointer));
  EXPECT_FALSE(hintShown(1));
  auto* leadIn = ui().gameController->get<StartFire>();
  ASSERT_NE(leadIn, nullptr);
  EXPECT_TRUE(leadIn->enabled());
  step();
  EXPECT_TRUE(player().isInSlowDown);
  // With the two steps before it this makes 118 frames of the lead-in's 120, so time still runs at
  // full speed. The next four pass the mark and slow motion sets in.
  step(116);
  EXPECT_FALSE(leadIn->Released);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  step(4);
  EXPECT_TRUE(leadIn->Released);
  EXPECT_FLOAT_EQ(timeScale(), 0.1f);
  step(30);
  EXPECT_FLOAT_EQ(timeScale(), 0.1f) << "slow motion lasts until the player fires";

  // Fire: one missile, then the laser pointer at half speed.
  vx::Object& missileButton = *ui().MissilePanel;
  ASSERT_TRUE(missileButton.activeSelf());
  vx::pointerDown(missileButton);
  // Stops on the frame in which the first missile leaves, before holding the button can fire the
  // second. The cap of 300 frames keeps a launch that never comes from hanging the test.
  for (int frame = 0; ui().Missile == 2 && frame < 300; ++frame) step();
  vx::pointerUp(missileButton);
  EXPECT_EQ(ui().Missile, 1);
  EXPECT_TRUE(ui().hasFired);
  EXPECT_TRUE(drawn("Hold Laser !!"));
  EXPECT_EQ(label("Hold Laser !!")->rect, (vx::Rect{W() / 2, H() / 5, W() / 2, H() / 10}));
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  EXPECT_TRUE(player().isInSlowDown);
  EXPECT_TRUE(pointerShown(kLaserPointer));
  EXPECT_FALSE(pointerShown(kMissilePointer));

  // Hold the laser: the fourth shot ends the lesson.
  vx::Object& laserButton = *named("LaserButton");
  vx::pointerDown(laserButton);
  int frames = 0;
  // The checks come before each step, so they cover just the frames in which the lesson is still
  // on: fewer than four shots, at half speed. The cap of 600 frames ends the loop if the shots
  // never come.
  while (ui().FirstGameIns && frames++ < 600) {
    EXPECT_LT(ui().FirstRocketCounter, 4);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f) << "after " << ui().FirstRocketCounter << " shots";
    step();
  }
  vx::pointerUp(laserButton);
  EXPECT_FALSE(ui().FirstGameIns);
  EXPECT_EQ(ui().FirstRocketCounter, 4);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(ui().hasFired);
  EXPECT_FALSE(player().isInSlowDown);
  EXPECT_FALSE(pointerShown(kLaserPointer));
  EXPECT_FALSE(drawn("Hold Laser !!"));
  // One more frame makes sure that nothing slows time again or brings the missile words back.
  step();
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(drawn("Missile Fire !!"));
}

// Shots count towards the lesson's four only after its missile has been fired, so six calls made
// before that leave the counter at 0 and the lesson open.
TEST_F(Tutorial, LaserShotsBeforeTheLessonsMissileAreNotCounted) {
  startGame(kButtons);
  stars(4);
  step();
  ASSERT_TRUE(ui().FirstGameIns);
  for (int shot = 0; shot < 6; ++shot) ui().RocketForFirstGame();
  EXPECT_EQ(ui().FirstRocketCounter, 0);
  EXPECT_TRUE(ui().FirstGameIns);
}

TEST_F(Tutorial, APlayerWhoNeverHoldsTwoMissilesGetsTheLessonAfterFortyOneStarsWithoutBanner) {
  startGame(kButtons);
  ui().Missile = 5;  // the stock never passes through 2 on the way up
  placeShip(80);
  step();
  // This is the other way into the lesson, by stars alone: 41 are not enough and the 42nd starts
  // it. The banner about two stars to a missile belongs to the first way and stays away here.
  stars(41);
  step();
  EXPECT_FALSE(ui().FirstGameIns);
  EXPECT_TRUE(ui().InsWellDone);
  EXPECT_TRUE(pointerShown(kStarsPointer));
  stars(1);
  step();
  EXPECT_TRUE(ui().FirstGameIns);
  EXPECT_EQ(ui().ShootMissileText, 1);
  EXPECT_FALSE(ui().InsWellDone);
  EXPECT_NE(banner(), "2 Stars = 1 Missele ");
  step();
  EXPECT_TRUE(drawn("Missile Fire !!"));
}

TEST_F(Tutorial, TheFirstKillLeadsToYoureReadyAndTheClosingBanner) {
  startGame(kButtons);
  // A single kill score is enough to mark the first kill; no star or missile lesson has to come
  // first.
  ui().updateKillScore(150, false);
  ASSERT_TRUE(ui().FirstKill);
  step();
  ASSERT_TRUE(drawn("Destruction !!"));
  EXPECT_EQ(label("Destruction !!")->rect, (vx::Rect{W() / 2, H() / 4.25f, W() / 3, H() / 18}));
  EXPECT_TRUE(pointerShown(kDestructionPointer));

  // FirstKillFalse falls due two seconds after the first pass that drew the label.
  step(118);
  EXPECT_TRUE(ui().FirstKill);
  step(2);
  EXPECT_FALSE(ui().FirstKill);
  EXPECT_FALSE(ui().firstGame);
  EXPECT_TRUE(ui().ReadyToGo);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(pointerShown(i)) << "pointer " << i;
  step();
  EXPECT_FALSE(drawn("Destruction !!"));
  ASSERT_TRUE(drawn("You're Ready! "));
  EXPECT_EQ(label("You're Ready! ")->rect, (vx::Rect{W() / 2, H() / 4.5f, W() / 2, H() / 10}));

  // Four seconds of "You're Ready! ", then the banner, restarted by every call the label made.
  step(4 * 60 - 2);
  EXPECT_TRUE(ui().ReadyToGo);
  step(2);
  EXPECT_FALSE(ui().ReadyToGo);
  EXPECT_FALSE(drawn("You're Ready! "));
  EXPECT_EQ(banner(), "Power-Ups are Smooky !!");
  // One banner lasts 159 fixed steps; the calls scheduled over the label's four seconds keep
  // starting it again until they run out.
  step(210);
  EXPECT_EQ(banner(), "Power-Ups are Smooky !!") << "a later call started it anew";
  step(240);
  EXPECT_EQ(banner(), "");
}

TEST_F(Tutorial, LaterGamesHaveNoLessons) {
  // A stored count of 2 games is enough to switch the lessons off before the run starts.
  write(world.settings(), keys::NumberOfGames, 2);
  startGame(kButtons);
  EXPECT_FALSE(ui().firstGame);
  EXPECT_FALSE(hintShown(0));
  EXPECT_FALSE(hintShown(1));
  // The same triggers that open the star, missile and kill lessons in a first game are given
  // together, and none of them may answer.
  placeShip(80);
  stars(4);
  ui().updateKillScore(150, false);
  step();
  EXPECT_FALSE(ui().FirstGameIns);
  EXPECT_FALSE(ui().FirstKill);
  EXPECT_NE(banner(), "2 Stars = 1 Missele ");
  for (const char* lesson : {"Collect Stars !!", "Missile Fire !!", "Destruction !!"})
    EXPECT_FALSE(drawn(lesson)) << lesson;
  placeShip(150);
  step();
  EXPECT_FALSE(drawn("Right Bound"));
}

TEST_F(Tutorial, TheWelcomeTextTypesOnTheMainMenuAndTheLoadingScreenCarriesATip) {
  vx::Object* welcome = named("LoginText");
  vx::Object* tip = named("TipText");
  ASSERT_NE(welcome, nullptr);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(welcome->parent()->name(), "MainMenu");
  EXPECT_EQ(tip->parent()->name(), "LoadingScreen");
  // 46 frames are enough for the welcome text to be typed out in full.
  step(46);
  EXPECT_EQ(welcome->get<vx::Text>()->text,
            "Welcome, to the VANTRAXIS.\nBy Continuing you agree to our terms & conditions.\n"
            "Please login for better game experience.\nAD 2080_");
  startGame(kButtons);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // tip begins with a bullet, whatever its wording.
  EXPECT_EQ(tip->get<vx::Text>()->text.rfind("• ", 0), 0u);
}

}  // namespace
}  // namespace game
