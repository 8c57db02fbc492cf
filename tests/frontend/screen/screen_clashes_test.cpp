// Nothing on a screen drawn over what it must not cover, and nothing shown at the wrong moment,
// on a phone upright and on its side, on the desktop and on a tablet, drawn by the real
// renderers. Needs a display (run under xvfb-run). With VX_SHOTS set to a folder, the pictures
// are saved there to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "content/run_start.h"
#include "core/player.h"
#include "frontend/screen/drawn_screens.h"
#include "frontend/screen/ui_renderer.h"
#include "frontend/screen/widget_order.h"
#include "interface/manager_extension.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/ad_fill.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

class ScreenClashes : public DrawnScreens {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Only the banner's own test and the upgrades' want adverts: the rest look at the screens
    // under them.
    const bool adverts = test.starts_with("TheBanner") || test.starts_with("TheUpgrades");
    // The shop opens once a galaxy is cleared.
    const bool shop = test.starts_with("TheUpgrades");
    open("screen clashes test", [adverts, shop](World& world) {
      if (!adverts) world.adFill().policy = vx::ads::FillPolicy::Never;
      if (shop) game::write(world.settings(), game::keys::Passed_Levels, 1);
    });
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
  const vx::OverlayLabel* label(const std::string& text) {
    for (const vx::OverlayLabel& shown : world_.overlay().labels()) {
      if (shown.text == text) return &shown;
    }
    return nullptr;
  }
  // Where the last frame drew these words, as the renderer laid them out.
  std::optional<vx::Rect> drawn(const std::string& text) const {
    for (const DrawnText& shown : interface_->drawnTexts()) {
      if (shown.text == text)
        return vx::Rect{shown.box.x, shown.box.y, shown.box.width, shown.box.height};
    }
    return std::nullopt;
  }
  // A run past its loading screen, in a later game than the first (no lessons).
  void laterRun() {
    game::write(world_.settings(), game::keys::NumberOfGames, 2);
    game::write(world_.settings(), game::keys::NoOfBombs, 3);
    game::startRun(world_, game::Controls::Buttons);
    steps(300);
  }
};

// Every shown button but `except` (and what holds it) that `rect` would hide.
std::vector<std::string> buttonsUnder(const World& world, const vx::Rect& rect,
                                      const vx::Object* except, glm::vec2 screen) {
  std::vector<std::string> hidden;
  for (const vx::Object* object : world.objects()) {
    if (!object->get<vx::Button>() || !object->activeInHierarchy()) continue;
    bool related = false;
    for (const vx::Object* at = except; at; at = at->parent()) related |= at == object;
    for (const vx::Object* at = object; at && except; at = at->parent()) related |= at == except;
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
  EXPECT_EQ(buttonsUnder(world_, rectOf("RefusalNote"), shownNamed("UpgradesButton"), screen()),
            std::vector<std::string>{});
  EXPECT_TRUE(inside(rectOf("RefusalNote"), whole()));

  click("PlayButton");
  EXPECT_EQ(shownNamed("RefusalNote"), nullptr) << "the main menu's note stayed on the map";
  // The map's twelve cells, on the screen and apart, at every shape (three to a column's row on
  // a screen on its side).
  std::vector<vx::Rect> cells;
  for (const vx::Object* object : world_.objects()) {
    if (object->name().starts_with("Galaxy: ") && object->activeInHierarchy())
      cells.push_back(vx::screenRect(*object, screen()));
  }
  ASSERT_EQ(cells.size(), 12u);
  render("map");
  const std::optional<vx::Rect> hint = drawn("Clear a galaxy to unlock the next");
  ASSERT_TRUE(hint);
  for (std::size_t a = 0; a < cells.size(); ++a) {
    EXPECT_TRUE(inside(cells[a], whole())) << "cell " << a;
    EXPECT_FALSE(overlap(cells[a], rectOf("BackButton"))) << "BACK over cell " << a;
    EXPECT_FALSE(overlap(cells[a], *hint)) << "the hint over cell " << a;
    for (std::size_t b = a + 1; b < cells.size(); ++b)
      EXPECT_FALSE(overlap(cells[a], cells[b])) << "cells " << a << " and " << b;
  }
  click("Galaxy: Andromeda");
  render("map-locked");
  ASSERT_NE(shownNamed("RefusalNote"), nullptr);
  EXPECT_EQ(buttonsUnder(world_, rectOf("RefusalNote"), shownNamed("Galaxy: Andromeda"), screen()),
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

TEST_P(ScreenClashes, TheWelcomeTypesItselfOutClearOfTheMenusButtons) {
  steps(120);  // long enough to type it all
  render("menu-welcome");
  bool drawnWelcome = false;
  for (const DrawnText& text : interface_->drawnTexts()) {
    if (!text.text.starts_with("Welcome")) continue;
    drawnWelcome = true;
    const vx::Rect box{text.box.x, text.box.y, text.box.width, text.box.height};
    EXPECT_EQ(buttonsUnder(world_, box, nullptr, screen()), std::vector<std::string>{});
    EXPECT_TRUE(inside(box, whole()));
  }
  EXPECT_TRUE(drawnWelcome);
}

TEST_P(ScreenClashes, TheRunsWordsLieBeneathThePauseCardAndPausedOverIt) {
  // A first game, steered to the track's left edge: its lesson says "Left Bound", also while
  // paused.
  game::startRun(world_, game::Controls::Buttons);
  steps(300);
  auto& ship = *world_.findWithTag("Player");
  ship.transform().setPosition({-150, -300, 35});
  steps(2);
  ASSERT_NE(label("Left Bound"), nullptr);
  // In the run itself no screen lies over its words.
  for (const vx::Object* object : world_.objects()) {
    EXPECT_FALSE(coversScreen(*object)) << object->name() << " hides the run's words";
  }
  click("PauseBtn");
  steps(2);
  const Image hinted = render("paused");
  ASSERT_NE(label("Left Bound"), nullptr);
  EXPECT_EQ(label("Left Bound")->layer, vx::LabelLayer::UnderScreens);
  ASSERT_NE(label("Paused"), nullptr);
  EXPECT_EQ(label("Paused")->layer, vx::LabelLayer::OverScreens);
  EXPECT_EQ(label("Collect Stars !!"), nullptr);
  EXPECT_TRUE(coversScreen(*shownNamed("RestartScreen")));
  const vx::Rect hint = *drawn("Left Bound");

  // The same paused frame without the hint: whatever differs is the hint, seen through the
  // dimming at most (a quarter of its light), never drawn over it.
  ship.transform().setPosition({0, -300, 35});
  steps(1);
  ASSERT_EQ(label("Left Bound"), nullptr);
  const Image plain = render("paused-plain");
  const float dimming = shownNamed("RestartScreen")->get<vx::Image>()->color.a;
  const int throughDimming = static_cast<int>(255 * (1 - dimming)) + 12;
  int brightest = 0;
  for (int y = std::max(0, static_cast<int>(hint.y));
       y < std::min(size_.y, static_cast<int>(hint.y + hint.height)); ++y) {
    for (int x = std::max(0, static_cast<int>(hint.x));
         x < std::min(size_.x, static_cast<int>(hint.x + hint.width)); ++x) {
      const glm::ivec4 a(hinted.pixel(x, y));
      const glm::ivec4 b(plain.pixel(x, y));
      brightest =
          std::max({brightest, std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)});
    }
  }
  EXPECT_LE(brightest, throughDimming) << "the edge hint shows over the pause card's dimming";
}

TEST_P(ScreenClashes, PausedIsCentredAndClearOfTheBreather) {
  laterRun();
  click("PauseBtn");
  steps(2);
  render("paused-title");
  const vx::OverlayLabel* paused = label("Paused");
  ASSERT_NE(paused, nullptr);
  EXPECT_NEAR(paused->rect.x + paused->rect.width / 2, screen().x / 2, 1.0f);
  const std::optional<vx::Rect> title = drawn("Paused");
  ASSERT_TRUE(title && drawn("Take a breath, pilot."));
  EXPECT_TRUE(inside(*title, whole()));
  // Clear of every other word of the card and the screen (the breather under it first).
  for (const DrawnText& text : interface_->drawnTexts()) {
    if (text.text == "Paused") continue;
    EXPECT_FALSE(overlap(*title, {text.box.x, text.box.y, text.box.width, text.box.height}))
        << "Paused meets \"" << text.text << "\"";
  }
  // Nor over a button of the card.
  EXPECT_EQ(buttonsUnder(world_, *title, nullptr, screen()), std::vector<std::string>{});
}

TEST_P(ScreenClashes, TheWarningLineCoversNoButtonAndNoObjectivesProgress) {
  laterRun();
  std::vector<vx::Rect> progress;
  for (const char* row : {"ObjectiveProgress1", "ObjectiveProgress2", "ObjectiveProgress3"}) {
    ASSERT_NE(shownNamed(row), nullptr) << row;
    progress.push_back(rectOf(row));
    // The column itself is clear of the buttons at the same edge.
    EXPECT_EQ(buttonsUnder(world_, progress.back(), nullptr, screen()), std::vector<std::string>{})
        << row;
  }
  struct Warning {
    const char* text;
    bool game::UIManager::*flag;
  };
  for (const Warning warning : {Warning{"No Missile!!", &game::UIManager::NoMissileTextBool},
                                Warning{"Laser Halted!!", &game::UIManager::NoRocket},
                                Warning{"CloseCall +2", &game::UIManager::CloseCallText}}) {
    ui().*warning.flag = true;
    steps(1);
    render(std::string("warning-") +
           (warning.flag == &game::UIManager::NoRocket ? "laser" : "line"));
    const std::optional<vx::Rect> line = drawn(warning.text);
    ASSERT_TRUE(line) << warning.text;
    EXPECT_EQ(buttonsUnder(world_, *line, nullptr, screen()), std::vector<std::string>{})
        << warning.text;
    for (const vx::Rect& row : progress) EXPECT_FALSE(overlap(*line, row)) << warning.text;
    EXPECT_TRUE(inside(*line, whole())) << warning.text;
    ui().*warning.flag = false;
  }
}

TEST_P(ScreenClashes, AnObjectivesNoticeLeavesTheirProgressInTheOpen) {
  laterRun();
  auto& extension = *vx::testing::named(world_, "UIManager").get<game::ManagerExtension>();
  extension.textEditor(1);
  steps(1);
  render("objective-notice");
  ASSERT_NE(shownNamed("NotiticationTransform"), nullptr);
  EXPECT_EQ(shownNamed("NoticeText")->get<vx::Text>()->text, "Objective : 1 Completed");
  const vx::Rect notice = rectOf("NotiticationTransform");
  int rows = 0;
  for (const char* row : {"ObjectiveProgress1", "ObjectiveProgress2", "ObjectiveProgress3"}) {
    if (!shownNamed(row)) continue;
    ++rows;
    EXPECT_FALSE(overlap(notice, rectOf(row))) << row;
  }
  EXPECT_GT(rows, 0);
  EXPECT_TRUE(inside(notice, whole()));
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

TEST_P(ScreenClashes, TheUpgradesScreensButtonsAreThumbSizedApartOnScreenAndClearOfTheCounters) {
  steps(120);  // the banner loads at the menu's set-up and pushes the counters down
  click("UpgradesButton");
  steps(2);
  render("upgrades");
  const vx::Object* shop = shownNamed("Upgradestransform");
  ASSERT_NE(shop, nullptr) << "the upgrades screen did not open";
  ASSERT_NE(shownNamed("BannerAdvert"), nullptr) << "no banner to push the counters down";
  const auto within = [shop](const vx::Object& object) {
    for (const vx::Object* at = &object; at; at = at->parent()) {
      if (at == shop) return true;
    }
    return false;
  };
  // A CSS pixel is a pixel of the window here; a thumb needs 44 of them, an eye 11 of text,
  // whichever way the phone is held.
  const bool onItsSide = screen().x > screen().y;
  constexpr float kThumb = 44;
  constexpr float kSmallestText = 11;
  const float scale = vx::uiScale(screen());
  std::vector<const vx::Object*> buttons;
  for (const vx::Object* object : world_.objects()) {
    if (!object->activeInHierarchy() || !within(*object)) continue;
    if (object->get<vx::Button>()) buttons.push_back(object);
    if (const auto* text = object->get<vx::Text>(); text && !text->text.empty()) {
      EXPECT_GE(static_cast<float>(text->fontSize) * scale, kSmallestText - 0.01f)
          << "\"" << text->text << "\" (" << object->name() << ")";
    }
  }
  // Five upgrades' BUY, the store's two and CLOSE.
  ASSERT_EQ(buttons.size(), 8u);
  const vx::Object* heading = shop->findChild("UpgradesColumn/Title");
  ASSERT_NE(heading, nullptr);
  const vx::Rect title = vx::screenRect(*heading, screen());
  EXPECT_TRUE(inside(title, whole()));
  const vx::Rect counters = rectOf("ScorePanels");
  EXPECT_FALSE(overlap(title, counters)) << "the title sits under the counters";
  std::vector<vx::Rect> covering{counters};
  if (const vx::Object* picture = shownNamed("FbImage")) {
    covering.push_back(rectOf("FbImage"));
    covering.push_back(vx::screenRect(*picture->findChild("Greeting"), screen()));
  }
  // On its side the whole of each row and tile (their words too) stays clear of the counters
  // and the picture; upright the column stands where it always stood.
  if (onItsSide) {
    for (const vx::Object* part : shop->findChild("UpgradesColumn")->children()) {
      const vx::Rect r = vx::screenRect(*part, screen());
      EXPECT_TRUE(inside(r, whole())) << part->name() << " leaves the screen";
      for (const vx::Rect& above : covering) EXPECT_FALSE(overlap(r, above)) << part->name();
    }
  }
  for (std::size_t a = 0; a < buttons.size(); ++a) {
    const vx::Rect r = vx::screenRect(*buttons[a], screen());
    const std::string name = buttons[a]->parent()->name() + "/" + buttons[a]->name();
    EXPECT_TRUE(inside(r, whole())) << name << " leaves the screen";
    EXPECT_GE(std::min(r.width, r.height), kThumb - 0.01f)
        << name << " is " << r.width << "x" << r.height;
    for (const vx::Rect& above : covering) EXPECT_FALSE(overlap(r, above)) << name;
    EXPECT_FALSE(overlap(r, title)) << name << " and the title";
    for (std::size_t b = a + 1; b < buttons.size(); ++b) {
      EXPECT_FALSE(overlap(r, vx::screenRect(*buttons[b], screen())))
          << name << " and " << buttons[b]->parent()->name() << "/" << buttons[b]->name();
    }
  }
  click("CloseButton");
  EXPECT_EQ(shownNamed("Upgradestransform"), nullptr) << "CLOSE left the screen up";
}

// Phones of 19.5:9 and of 16:9 either way up, the desktop's window and a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenClashes,
                         ::testing::Values(glm::ivec2{390, 844}, glm::ivec2{844, 390},
                                           glm::ivec2{375, 667}, glm::ivec2{667, 375},
                                           glm::ivec2{1280, 720}, glm::ivec2{820, 1180}));

}  // namespace
}  // namespace vx::screen
