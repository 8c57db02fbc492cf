// The menus by keyboard and pad: the focus moving between buttons laid out as the screens lay
// them out, and through the real game, from the main menu into a run without the mouse.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/game_scene.h"
#include "core/player.h"
#include "frontend/screen/menu_focus.h"
#include "frontend/screen/menu_scene.h"
#include "frontend/screen/run_controls.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

// A column of four big buttons over a row of four small ones, as on the main menu:
//        0
//        1
//        2
//        3
//   4  5   6  7
const std::vector<vx::Rect> kMainMenuLike = {
    {300, 100, 400, 80}, {300, 200, 400, 80}, {300, 300, 400, 80}, {300, 400, 400, 80},
    {50, 600, 150, 60},  {250, 600, 150, 60}, {600, 600, 150, 60}, {800, 600, 150, 60}};

TEST(NextFocus, MovesToTheNearestButtonThatWayAndStaysAtAnEdge) {
  const struct {
    std::size_t from;
    FocusMove move;
    std::size_t to;
  } cases[] = {
      {0, FocusMove::Down, 1},  {1, FocusMove::Down, 2}, {2, FocusMove::Up, 1},
      {0, FocusMove::Up, 0},    // nothing above the top: the focus stays
      {0, FocusMove::Left, 5},  // to the left only the row below: its nearest
      {3, FocusMove::Down, 5},  // of the row, the nearest to straight below
      {5, FocusMove::Right, 6}, {6, FocusMove::Left, 5}, {4, FocusMove::Left, 4},
      {7, FocusMove::Right, 7}, {7, FocusMove::Up, 3},   {4, FocusMove::Up, 3},
      {1, FocusMove::Right, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nextFocus(kMainMenuLike, c.from, c.move), c.to)
        << "from " << c.from << " moving " << static_cast<int>(c.move);
  }
}

TEST(NextFocus, PrefersTheButtonInLineOverANearerOneOffToTheSide) {
  // 0 at the left; 1 close but well below the line; 2 further but level with 0.
  const std::vector<vx::Rect> rects = {{0, 100, 100, 50}, {150, 260, 100, 50}, {400, 100, 100, 50}};
  EXPECT_EQ(nextFocus(rects, 0, FocusMove::Right), 2u);
  EXPECT_EQ(nextFocus(rects, 0, FocusMove::Down), 1u);
}

TEST(NextFocus, AFocusOutsideTheListStaysWhereItIs) {
  EXPECT_EQ(nextFocus({}, 0, FocusMove::Down), 0u);
  EXPECT_EQ(nextFocus(kMainMenuLike, 9, FocusMove::Up), 9u);
}

// The real scene on a screen of the size the test is given.
class KeyboardMenus : public MenuScene {
 protected:
  void key(std::optional<FocusMove> move, bool press = false, bool back = false) {
    MenuKeys keys;
    keys.move = move;
    keys.press = press;
    keys.back = back;
    focus.update(world, keys, screen);
    step(1);
    focus.update(world, {}, screen);  // the next frame's look at what is on screen
  }
  void enter() { key(std::nullopt, true); }
  void escape() { key(std::nullopt, false, true); }
  std::string focused() const { return focus.shown() ? focus.shown()->name() : "(no focus)"; }
  // Walks the focus to `name` by the arrows, along the shortest way the arrows allow.
  bool moveTo(const std::string& name) {
    const std::vector<vx::Object*> buttons = MenuFocus::candidates(world, screen);
    std::vector<vx::Rect> rects;
    for (const vx::Object* b : buttons) rects.push_back(vx::screenRect(*b, {screen.x, screen.y}));
    const auto indexOf = [&](const std::string& wanted) {
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->name() == wanted) return i;
      }
      return buttons.size();
    };
    const std::size_t from = indexOf(focused());
    const std::size_t to = indexOf(name);
    if (from == buttons.size() || to == buttons.size()) return false;
    // Breadth first over the four arrows, remembering how each button was first reached.
    std::vector<std::optional<std::pair<std::size_t, FocusMove>>> reachedBy(buttons.size());
    std::deque<std::size_t> queue{from};
    while (!queue.empty()) {
      const std::size_t at = queue.front();
      queue.pop_front();
      for (FocusMove move : {FocusMove::Up, FocusMove::Down, FocusMove::Left, FocusMove::Right}) {
        const std::size_t next = nextFocus(rects, at, move);
        if (next == from || reachedBy[next]) continue;
        reachedBy[next] = std::pair{at, move};
        queue.push_back(next);
      }
    }
    std::vector<FocusMove> path;
    for (std::size_t at = to; at != from; at = reachedBy[at]->first) {
      if (!reachedBy[at]) return false;
      path.insert(path.begin(), reachedBy[at]->second);
    }
    for (FocusMove move : path) key(move);
    return focused() == name;
  }
  MenuFocus focus;
};

TEST_P(KeyboardMenus, FromTheMainMenuIntoATiltRunWithoutTheMouse) {
  EXPECT_EQ(focus.shown(), nullptr) << "the focus shows only once a key is used";
  key(FocusMove::Down);
  ASSERT_EQ(focused(), "PlayButton") << "the first key shows the focus where it starts";
  enter();
  ASSERT_TRUE(shown("GalaxyMap"));
  EXPECT_EQ(focused(), "Galaxy: Milky Way") << "a new screen's focus starts on its first button";
  // Escape goes back one screen, and from the main menu nowhere.
  escape();
  EXPECT_FALSE(shown("GalaxyMap"));
  EXPECT_TRUE(shown("MainMenu"));
  escape();
  EXPECT_TRUE(shown("MainMenu"));

  ASSERT_EQ(focused(), "PlayButton");
  enter();
  key(FocusMove::Right);
  EXPECT_NE(focused(), "Galaxy: Milky Way");
  ASSERT_TRUE(moveTo("Galaxy: Milky Way"));
  enter();
  ASSERT_TRUE(shown("ControlPanel"));
  ASSERT_TRUE(moveTo("TiltButton"));
  enter();
  EXPECT_FALSE(shown("ControlPanel"));
  EXPECT_TRUE(runGoing(world));
  EXPECT_TRUE(world.findWithTag("Player")->get<game::Player>()->ButtonOrTilt);
}

TEST_P(KeyboardMenus, TheFirstEnterOnEachScreenPressesItsDefaultAtOnce) {
  enter();
  ASSERT_TRUE(shown("GalaxyMap")) << "the main menu's first Enter was lost";
  enter();
  ASSERT_TRUE(shown("ControlPanel")) << "the map's first Enter did not start the open galaxy";
  enter();
  EXPECT_FALSE(shown("ControlPanel"));
  EXPECT_TRUE(runGoing(world));
}

TEST_P(KeyboardMenus, EveryQuietScreenOpensByEnterAndClosesByEscape) {
  key(FocusMove::Down);
  for (const char* button :
       {"SettingsButton", "HowToPlayButton", "RecordsButton", "AboutButton", "ShipsButton"}) {
    ASSERT_TRUE(moveTo(button)) << "focus on " << focused();
    enter();
    EXPECT_FALSE(focused() == button) << button << " still has the focus behind its screen";
    escape();
    EXPECT_TRUE(shown("MainMenu")) << "back from " << button;
  }
}

TEST_P(KeyboardMenus, WhileARunGoesTheKeysSteerAndOncePausedTheyWorkThePauseScreen) {
  game::startRun(world, game::Controls::Buttons);
  step(2);
  EXPECT_FALSE(menusTakeKeys(world));
  togglePause(world);
  step(1);
  ASSERT_TRUE(runPaused(world));
  EXPECT_TRUE(menusTakeKeys(world));
  // An advert may come up over the pause screen; a press closes it as a tap would.
  if (shown("InterstitialAdvert")) {
    key(std::nullopt, true);
    key(std::nullopt, true);
  }
  key(FocusMove::Down);
  ASSERT_TRUE(moveTo("ResumeButton")) << "focus on " << focused();
  enter();
  EXPECT_FALSE(runPaused(world));
  EXPECT_FALSE(menusTakeKeys(world));
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyboardMenus,
                         ::testing::Values(glm::vec2{1280, 720}, glm::vec2{540, 960}));

}  // namespace
}  // namespace vx::screen
