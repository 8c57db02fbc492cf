// Nothing on a screen drawn over what it must not cover, and nothing shown at the wrong moment,
// on a phone upright and on its side, on the desktop and on a tablet, drawn by the real
// renderers. Needs a display (run under xvfb-run). With VX_SHOTS set to a folder, the pictures
// are saved there to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/run_start.h"
#include "core/player.h"
#include "frontend/screen/drawn_screens.h"
#include "frontend/screen/ui_renderer.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

class ScreenClashes : public DrawnScreens {
 protected:
  void SetUp() override {
    open("screen clashes test", [](World&) {});
    if (IsSkipped() || HasFatalFailure()) return;
  }
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world_.frame(1.0f / 60);
  }
  void click(const char* name) {
    const vx::Rect r = rectOf(name);
    const glm::vec2 at(r.x + r.width / 2, r.y + r.height / 2);
    pointer_.update(world_, at, true, false, screen());
    pointer_.update(world_, at, false, true, screen());
    steps(1);
  }
  game::UIManager& ui() { return *vx::testing::named(world_, "UIManager").get<game::UIManager>(); }
};

// Every shown button but `except` (and what holds it) that `rect` would hide.
std::vector<std::string> buttonsUnder(const World& world, const vx::Rect& rect,
                                      const vx::Object& except, glm::vec2 screen) {
  std::vector<std::string> hidden;
  for (const vx::Object* object : world.objects()) {
    if (!object->get<vx::Button>() || !object->activeInHierarchy()) continue;
    bool related = false;
    for (const vx::Object* at = &except; at; at = at->parent()) related |= at == object;
    for (const vx::Object* at = object; at; at = at->parent()) related |= at == &except;
    const vx::Rect r = vx::screenRect(*object, screen);
    if (related || (r.width >= screen.x && r.height >= screen.y)) continue;
    if (overlap(r, rect)) hidden.push_back(object->name());
  }
  return hidden;
}

TEST_P(ScreenClashes, TheLockedNotesHideNoOtherButtonAndLeaveWithTheirScreen) {
  steps(30);
  click("UpgradesButton");
  render("menu-locked");
  const vx::Object* note = shownNamed("RefusalNote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(buttonsUnder(world_, rectOf("RefusalNote"), *shownNamed("UpgradesButton"), screen()),
            std::vector<std::string>{});
  EXPECT_TRUE(inside(rectOf("RefusalNote"), whole()));

  click("PlayButton");
  EXPECT_EQ(shownNamed("RefusalNote"), nullptr) << "the main menu's note stayed on the map";
  click("Galaxy: Andromeda");
  render("map-locked");
  ASSERT_NE(shownNamed("RefusalNote"), nullptr);
  EXPECT_EQ(buttonsUnder(world_, rectOf("RefusalNote"), *shownNamed("Galaxy: Andromeda"), screen()),
            std::vector<std::string>{});
  click("Galaxy: Milky Way");
  steps(1);
  render("control-choice");
  ASSERT_NE(shownNamed("ControlPanel"), nullptr);
  EXPECT_EQ(shownNamed("RefusalNote"), nullptr) << "the map's note stayed on the control choice";
  // The loading screen is up beneath the choice: none of it may show through.
  ASSERT_NE(shownNamed("LoadingScreen"), nullptr);
  EXPECT_EQ(shownNamed("ControlPanel")->get<vx::Image>()->color.a, 1.0f);
  EXPECT_TRUE(inside(whole(), rectOf("ControlPanel")));
}

TEST_P(ScreenClashes, TheBannerLeavesTheCountersAndThePictureInTheOpen) {
  steps(120);  // the banner loads at the menu's set-up
  render("menu-banner");
  const vx::Object* banner = nullptr;
  for (const vx::Object* object : world_.objects()) {
    if (object->name() == "BannerAdvert" && object->activeInHierarchy()) banner = object;
  }
  ASSERT_NE(banner, nullptr) << "no banner to test with";
  const vx::Rect strip = vx::screenRect(*banner, screen());
  for (const char* name : {"ScorePanels", "FbImage"}) {
    EXPECT_FALSE(overlap(strip, rectOf(name))) << name;
  }
  EXPECT_FALSE(overlap(rectOf("ScorePanels"), rectOf("FbImage")));
  for (const char* screenButton : {"SettingsButton", "RecordsButton"}) {
    click(screenButton);
    steps(2);
    render(std::string("banner-") + screenButton);
    EXPECT_FALSE(overlap(strip, rectOf("ScorePanels"))) << screenButton;
    EXPECT_FALSE(overlap(rectOf("ScorePanels"), rectOf("Title"))) << screenButton;
    click("BackButton");
  }
}

TEST_P(ScreenClashes, PausedIsCentredAcrossTheScreen) {
  // A first game, steered to the track's left edge: its lesson says "Left Bound".
  game::startRun(world_, game::Controls::Buttons);
  steps(300);
  auto& ship = *world_.findWithTag("Player");
  ship.transform().setPosition({-150, -300, 35});
  steps(2);
  const auto says = [this](const std::string& text) {
    for (const vx::OverlayLabel& label : world_.overlay().labels()) {
      if (label.text == text) return true;
    }
    return false;
  };
  ASSERT_TRUE(says("Left Bound"));
  click("PauseBtn");
  steps(2);
  render("paused");
  EXPECT_FALSE(says("Collect Stars !!"));
  bool paused = false;
  for (const vx::OverlayLabel& label : world_.overlay().labels()) {
    if (label.text != "Paused") continue;
    paused = true;
    EXPECT_NEAR(label.rect.x + label.rect.width / 2, screen().x / 2, 1.0f);
  }
  EXPECT_TRUE(paused);
}

TEST_P(ScreenClashes, TheRewardsWordStandsBelowTheCounters) {
  game::write(world_.settings(), game::keys::NumberOfGames, 2);
  game::startRun(world_, game::Controls::Buttons);
  steps(300);
  ui().RewardGranted = true;
  steps(2);
  render("reward");
  bool drawn = false;
  for (const vx::OverlayLabel& label : world_.overlay().labels()) {
    if (label.text != "+2 Kryptonites.") continue;
    drawn = true;
    EXPECT_FALSE(overlap(label.rect, rectOf("ScorePanels")));
    EXPECT_FALSE(overlap(label.rect, rectOf("HealthBar")));
    EXPECT_TRUE(inside(label.rect, whole()));
  }
  EXPECT_TRUE(drawn);
}

TEST_P(ScreenClashes, TheScreenshotNoteHidesNoButtonOfTheMenuOrTheRun) {
  steps(30);
  const float height = 40;
  const auto buttons = [this] {
    std::vector<vx::Rect> rects;
    for (const vx::Object* object : world_.objects()) {
      if (!object->get<vx::Button>() || !object->activeInHierarchy()) continue;
      const vx::Rect r = vx::screenRect(*object, screen());
      if (r.width < screen().x || r.height < screen().y) rects.push_back(r);
    }
    return rects;
  };
  for (int shown = 0; shown < 2; ++shown) {
    const std::vector<vx::Rect> rects = buttons();
    const vx::Rect band = noticeBand(rects, screen(), height);
    for (const vx::Rect& r : rects) EXPECT_FALSE(overlap(band, r)) << shown;
    EXPECT_TRUE(inside(band, whole()));
    game::write(world_.settings(), game::keys::NumberOfGames, 2);
    game::startRun(world_, game::Controls::Buttons);
    steps(300);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenClashes,
                         ::testing::Values(glm::ivec2{390, 844}, glm::ivec2{844, 390},
                                           glm::ivec2{1280, 720}, glm::ivec2{820, 1180}));

}  // namespace
}  // namespace vx::screen
