// The mouse on the interface: clicks, holds and what lies on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/screen/widget_pointer.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

constexpr glm::vec2 kScreen{1080, 1920};  // the reference screen: one pixel per unit

// Writes down what it hears, in order. It serves in two roles: as the listener a button's click is
// bound to, and as a control that takes the pointer's down and up itself.
class Recorder : public vx::Behaviour<Recorder> {
 public:
  std::vector<std::string> heard;
  void Clicked() { heard.push_back("click"); }
  void onPointerDown() override { heard.push_back("down"); }
  void onPointerUp() override { heard.push_back("up"); }
  static void describe(vx::TypeBuilder<Recorder>& t) {
    // The buttons are bound by this string, so it must match the one given to bind.
    t.name("Recorder").op("Clicked", &Recorder::Clicked);
  }
};

// A script with hooks of its own, but none for the pointer.
class Jukebox : public vx::Behaviour<Jukebox> {
 public:
  int frames = 0;
  void update() override { ++frames; }
  static void describe(vx::TypeBuilder<Jukebox>& t) { t.name("Jukebox"); }
};

// Builds a small interface in a world of its own and feeds the pointer one update for each press
// or release.
class WidgetPointerTest : public ::testing::Test {
 protected:
  vx::Object& widget(const char* name, vx::Vec2 anchor, vx::Vec2 size,
                     vx::Object* parent = nullptr) {
    vx::Object& object = world.create(name, parent);
    auto& rect = object.add<vx::UiRect>();
    // With anchor and pivot equal, a widget lies flush with the corner or middle it is anchored
    // to: {1, 1} puts its bottom-right corner on the screen's.
    rect.anchor = rect.pivot = anchor;
    rect.size = size;
    return object;
  }
  vx::Object& button(const char* name, vx::Vec2 anchor) {
    vx::Object& object = widget(name, anchor, {200, 100});
    object.add<vx::Image>();
    object.add<vx::Button>().bind(listener, "Clicked");
    return object;
  }
  // The two flags are pressed and released in this update; a full click takes one call of each
  // helper.
  void press(glm::vec2 at) { pointer.update(world, at, true, false, kScreen); }
  void release(glm::vec2 at) { pointer.update(world, at, false, true, kScreen); }

  vx::World world;
  // Must stay below world: members are initialised in the order they are declared, and this one is
  // created inside it.
  Recorder& listener = world.create("Listener").add<Recorder>();
  WidgetPointer pointer;
};

TEST_F(WidgetPointerTest, APressAndReleaseOverAButtonClicksItOnce) {
  button("Play", {0, 0});  // top-left corner, 200 x 100
  press({50, 50});
  EXPECT_TRUE(listener.heard.empty());
  release({60, 40});
  EXPECT_EQ(listener.heard, std::vector<std::string>{"click"});
}

TEST_F(WidgetPointerTest, ReleasingAwayFromTheButtonDoesNotClick) {
  // Covers 880 to 1080 across and 1820 to 1920 down, so the press lands on it and the release does
  // not.
  button("Play", {1, 1});  // bottom-right corner
  press({1000, 1880});
  release({500, 500});
  EXPECT_TRUE(listener.heard.empty());
  // The release ends the hold even when it makes no click.
  EXPECT_EQ(pointer.held(), nullptr);
}

TEST_F(WidgetPointerTest, AHoldControlHearsDownAtThePressAndUpAtTheRelease) {
  // It has neither an image nor a button: the script's pointer hooks are enough to make it a
  // target.
  vx::Object& left = widget("Left", {0, 1}, {300, 300});
  auto& hold = left.add<Recorder>();
  press({100, 1800});
  EXPECT_EQ(hold.heard, std::vector<std::string>{"down"});
  EXPECT_EQ(pointer.held(), &left);
  // Let go anywhere: the control that was pressed is told.
  release({900, 100});
  EXPECT_EQ(hold.heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(WidgetPointerTest, ALabelInsideAButtonPressesTheButton) {
  vx::Object& play = button("Play", {0.5f, 0.5f});
  vx::Object& label = widget("Label", {0.5f, 0.5f}, {180, 80}, &play);
  label.add<vx::Text>().text = "PLAY";
  label.add<vx::Image>();  // even a label with a backing image
  // The label is the topmost thing at this point, but the press belongs to the button it is a
  // child of.
  EXPECT_EQ(WidgetPointer::target(world, {540, 960}, kScreen), &play);
  press({540, 960});
  release({540, 960});
  EXPECT_EQ(listener.heard, std::vector<std::string>{"click"});
}

TEST_F(WidgetPointerTest, APanelDrawnOverAButtonShieldsItAndAHiddenPanelDoesNot) {
  button("Play", {0.5f, 0.5f});
  // Created after the button, so it is drawn over it and is met first by the press.
  vx::Object& panel = widget("Pause", {0.5f, 0.5f}, {1080, 1920});
  panel.get<vx::UiRect>()->stretch = true;
  panel.add<vx::Image>();
  press({540, 960});
  release({540, 960});
  EXPECT_TRUE(listener.heard.empty());
  panel.setActive(false);
  press({540, 960});
  release({540, 960});
  EXPECT_EQ(listener.heard, std::vector<std::string>{"click"});
}

TEST_F(WidgetPointerTest, AGlareLaidOverTheScreenOnlyToBeSeenLetsPressesThrough) {
  button("Laser", {0.5f, 0.5f});
  vx::Object& flash = widget("Glare", {0.5f, 0.5f}, {1080, 1920});
  flash.get<vx::UiRect>()->stretch = true;
  // The setup is otherwise that of the shielding panel above; this flag alone lets the press reach
  // the button.
  flash.add<vx::Image>().blocksPointer = false;
  press({540, 960});
  release({540, 960});
  EXPECT_EQ(listener.heard, std::vector<std::string>{"click"});
}

TEST_F(WidgetPointerTest, ACanvasOverAButtonThatOnlyPlaysMusicLetsThePressThrough) {
  // The menu canvas carries the menu's music and is created after the run's panels, so it lies
  // over the control choice: it must not take the choice's presses for itself.
  button("Buttons", {0.5f, 0.5f});
  vx::Object& canvas = widget("Canvas", {0.5f, 0.5f}, {1080, 1920});
  canvas.get<vx::UiRect>()->stretch = true;
  canvas.add<vx::AudioSource>();
  // Having a script is not enough to take a press: this one hooks only update, and the canvas has
  // no image to block with.
  canvas.add<Jukebox>();
  press({540, 960});
  release({540, 960});
  EXPECT_EQ(listener.heard, std::vector<std::string>{"click"});
}

TEST_F(WidgetPointerTest, ButtonsFollowTheirAnchorsOnALandscapeScreen) {
  vx::Object& topRight = button("Pause", {1, 0});
  vx::Object& bottomLeft = button("Fire", {0, 1});
  const glm::vec2 landscape{1280, 720};
  const float scale = vx::uiScale(landscape);  // 0.375
  EXPECT_EQ(WidgetPointer::target(world, {1280 - 10, 10}, landscape), &topRight);
  EXPECT_EQ(WidgetPointer::target(world, {10, 720 - 10}, landscape), &bottomLeft);
  // The button is 200 * 0.375 = 75 pixels wide here and starts at 1205; this point, 1200, is 5
  // pixels to its left.
  EXPECT_EQ(WidgetPointer::target(world, {1280 - 200 * scale - 5, 10}, landscape), nullptr);
}

}  // namespace
}  // namespace vx::screen
