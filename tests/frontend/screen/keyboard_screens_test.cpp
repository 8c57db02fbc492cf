// The menus as a desktop player sees them, drawn by the real renderers: the keys' focus as a
// bright band around the focused button, and the How To screen naming the desktop's keys inside
// the screen. Needs a display (run under xvfb-run). With VX_SHOTS set to a folder, the pictures
// are saved there to be looked at.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/run_start.h"
#include "frontend/screen/drawn_screens.h"
#include "frontend/screen/menu_focus.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

class KeyboardScreens : public DrawnScreens {
 protected:
  void SetUp() override {
    open("keyboard screens test", [](World&) {});
    if (IsSkipped() || HasFatalFailure()) return;
    step();
  }
  void step() {
    world_.frame(1.0f / 60);
    focus_.update(world_, {}, screen());
  }
  void key(std::optional<FocusMove> move, bool press = false) {
    MenuKeys keys;
    keys.move = move;
    keys.press = press;
    focus_.update(world_, keys, screen());
    step();
  }
  Image render(const std::string& name) { return DrawnScreens::render(name, focus_.shown()); }

  MenuFocus focus_;
};

bool ringColoured(glm::u8vec4 pixel) {
  return pixel.x > 220 && pixel.y > 180 && pixel.y < 250 && pixel.z < 130;
}

// Whether the band shows just above the middle of the button's top edge (within a dozen pixels).
bool bandAbove(const Image& shot, const vx::Rect& button) {
  const int x = static_cast<int>(button.x + button.width / 2);
  for (int y = static_cast<int>(button.y) - 1; y >= static_cast<int>(button.y) - 12 && y >= 0;
       --y) {
    if (ringColoured(shot.pixel(x, y))) return true;
  }
  return false;
}

TEST_P(KeyboardScreens, TheFocusedButtonWearsABrightBandThatTheOthersDoNot) {
  const vx::Rect play = rectOf("PlayButton");
  EXPECT_FALSE(bandAbove(render("menu-no-focus"), play));
  key(FocusMove::Down);
  ASSERT_NE(focus_.shown(), nullptr);
  ASSERT_EQ(focus_.shown()->name(), "PlayButton");
  EXPECT_TRUE(bandAbove(render("menu-focus-play"), play));
  key(FocusMove::Down);
  const Image moved = render("menu-focus-ships");
  EXPECT_FALSE(bandAbove(moved, play)) << "the band left with the focus";
  EXPECT_TRUE(bandAbove(moved, rectOf("ShipsButton")));
}

TEST_P(KeyboardScreens, TheHowToScreenListsTheKeysBetweenItsTipsAndItsWayBack) {
  key(FocusMove::Down);
  for (int i = 0; i < 8 && focus_.shown() && focus_.shown()->name() != "ExitButton"; ++i)
    key(FocusMove::Down);
  key(FocusMove::Down);  // into the row along the bottom
  for (int i = 0; i < 4; ++i) key(FocusMove::Left);
  key(FocusMove::Right);
  ASSERT_NE(focus_.shown(), nullptr);
  ASSERT_EQ(focus_.shown()->name(), "HowToPlayButton");
  key(std::nullopt, true);
  ASSERT_NE(shownNamed("HowToPlay"), nullptr);
  render("how-to");

  const vx::Rect controls = rectOf("Controls");
  const vx::Rect lastTip = rectOf("Tip6");
  const vx::Rect back = rectOf("BackButton");
  EXPECT_GE(controls.y, lastTip.y + lastTip.height);
  EXPECT_FALSE(overlap(controls, back));
  EXPECT_LE(controls.y + controls.height, screen().y);
  EXPECT_GE(controls.x, 0.0f);
  EXPECT_LE(controls.x + controls.width, screen().x);
  // The way back has the focus on the new screen once a key is used there.
  EXPECT_EQ(focus_.shown() ? focus_.shown()->name() : "", "BackButton");
}

TEST_P(KeyboardScreens, TheControlChoiceSaysWhatTiltMeansHereClearOfItsButtons) {
  key(std::nullopt, true);  // PLAY, the menu's default
  key(std::nullopt, true);  // the first galaxy, the map's
  ASSERT_NE(shownNamed("ControlPanel"), nullptr);
  render("control-choice");
  const vx::Rect whole{0, 0, screen().x, screen().y};
  const vx::Object* panel = shownNamed("ControlPanel");
  const vx::Object* tiltNote = panel->findChild("TiltButtonHint/DeviceNote");
  const vx::Object* keysNote = panel->findChild("ButtonsButtonHint/DeviceNote");
  ASSERT_NE(tiltNote, nullptr);
  ASSERT_NE(keysNote, nullptr);
  for (const vx::Object* note : {tiltNote, keysNote}) {
    const vx::Rect r = vx::screenRect(*note, {screen().x, screen().y});
    EXPECT_TRUE(inside(r, whole));
    EXPECT_FALSE(overlap(r, rectOf("TiltButton")));
    EXPECT_FALSE(overlap(r, rectOf("ButtonsButton")));
  }
  EXPECT_NE(tiltNote->findChild("Text")->get<vx::Text>()->text.find("mouse"), std::string::npos);
}

TEST_P(KeyboardScreens, TheRunsButtonsCarryTheirKeysInsideThem) {
  game::startRun(world_, game::Controls::Buttons);
  for (int i = 0; i < 30; ++i) step();
  render("run-keys");
  for (const char* button : {"LaserButton", "LeftButton", "RightButton"}) {
    const vx::Object* hint = shownNamed(button)->findChild("KeyHint");
    ASSERT_NE(hint, nullptr) << button;
    EXPECT_TRUE(inside(vx::screenRect(*hint, {screen().x, screen().y}), rectOf(button))) << button;
  }
  EXPECT_EQ(shownNamed("LaserButton")->findChild("KeyHint/Text")->get<vx::Text>()->text, "K");
}

TEST_P(KeyboardScreens, TheFirstGamesWeaponPointersSayWhichKeyToHoldOnScreen) {
  game::startRun(world_, game::Controls::Buttons);
  step();
  // As the firing lesson shows them: the missiles' panel with its pointer, the laser's pointer.
  vx::testing::named(world_, "MissilePanel").setActive(true);
  for (const char* pointer : {"MissilePanelPointer", "LaserButtonPointer"})
    vx::testing::named(world_, pointer).setActive(true);
  step();
  render("first-game-pointers");
  const vx::Rect whole{0, 0, screen().x, screen().y};
  for (const char* pointer : {"MissilePanelPointer", "LaserButtonPointer"}) {
    const vx::Object* note = shownNamed(pointer)->findChild("DeviceNote");
    ASSERT_NE(note, nullptr) << pointer;
    EXPECT_TRUE(inside(vx::screenRect(*note, {screen().x, screen().y}), whole)) << pointer;
  }
}

TEST_P(KeyboardScreens, ALockedButtonSaysWhyOnScreenHidingNoOtherButton) {
  key(FocusMove::Down);
  key(FocusMove::Down);
  key(FocusMove::Down);
  ASSERT_NE(focus_.shown(), nullptr);
  ASSERT_EQ(focus_.shown()->name(), "UpgradesButton");
  key(std::nullopt, true);
  render("locked-shop");
  const vx::Rect note = rectOf("RefusalNote");
  const vx::Rect button = rectOf("UpgradesButton");
  EXPECT_TRUE(inside(note, {0, 0, screen().x, screen().y}));
  // EXIT is under it and SHIPS over it: the note covers the shop's own button.
  EXPECT_TRUE(overlap(note, button));
  for (const char* other : {"ShipsButton", "ExitButton", "PlayButton"})
    EXPECT_FALSE(overlap(note, rectOf(other))) << other;
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyboardScreens,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{540, 960}));

}  // namespace
}  // namespace vx::screen
