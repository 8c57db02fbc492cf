// The run's own screens as a player sees them, drawn by the real renderers on a landscape
// desktop and on upright phones: the death screen and the level-cleared panel with the run's
// results, nothing on them drawn over anything else. Needs a display (run under xvfb-run). With
// VX_SHOTS set to a folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "content/run_start.h"
#include "core/player.h"
#include "frontend/screen/drawn_screens.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

class RunPanels : public DrawnScreens {
 protected:
  void SetUp() override {
    open("run panels test", [](World& world) {
      // Past the first game, whose lessons would cover the middle of the screen.
      game::write(world.settings(), game::keys::NumberOfGames, 2);
    });
    if (IsSkipped() || HasFatalFailure()) return;
    game::startRun(world_, game::Controls::Buttons);
    steps(30);
  }
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world_.frame(1.0f / 60);
  }
  game::UIManager& ui() { return *vx::testing::named(world_, "UIManager").get<game::UIManager>(); }
  game::Player& ship() { return *world_.findWithTag("Player")->get<game::Player>(); }
};

// A run with a star and a hit 880 points strong, the first of its kind on this store: three
// records beaten.
void scoreAStarAndAHit(game::UIManager& ui) {
  ui.UpdateScore(1);
  ui.updateKillScore(120, false);
}

TEST_P(RunPanels, TheDeathScreenShowsTheRunsResultsClearOfItsButtonsAndTheObjectives) {
  // Records of earlier runs: this one beats only the stars.
  ui().HighScore = 30;
  ui().PreviousKills = 90000;
  ui().MaxHit = 990;
  for (int i = 0; i < 42; ++i) ui().UpdateScore(1);
  for (int distance : {310, 120, 205, 160}) ui().updateKillScore(distance, false);
  steps(5);
  // The last of the hull goes to an enemy's hit.
  ship().health = 15;
  vx::Object& enemy = world_.create("Enemy");
  enemy.setTag("Enemy");
  ship().onTriggerEnter(enemy.add<vx::SphereCollider>());
  steps(130);
  render("death");
  ASSERT_NE(shownNamed("DeathCause"), nullptr);
  EXPECT_EQ(shownNamed("DeathCause")->get<vx::Text>()->text, "Hull emptied by enemy hits");

  const vx::Object* results = shownNamed("RunResults");
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->findChild("Figures")->get<vx::Text>()->text,
            "Stars 42\nDestruction 3205\nBest hit 880\nNew record:\nstars");
  const char* parts[] = {"UseLife", "RunResults", "RestartButton", "MenuButton",
                         "ChallangesPannel"};
  const vx::Rect whole = this->whole();
  for (const char* part : parts) {
    EXPECT_TRUE(inside(rectOf(part), whole)) << part;
    for (const char* other : parts) {
      if (part != other) {
        EXPECT_FALSE(overlap(rectOf(part), rectOf(other))) << part << " " << other;
      }
    }
  }
  // The objectives stay below the whole card, not only below its buttons, and the run's
  // counters and switches above it.
  const vx::Rect card = vx::screenRect(*results->parent(), screen());
  for (const char* other :
       {"ChallangesPannel", "ScorePanels", "EffectsButton", "MusicButton", "PauseBtn"}) {
    if (shownNamed(other)) {
      EXPECT_FALSE(overlap(rectOf(other), card)) << other;
    }
  }
}

TEST_P(RunPanels, LevelClearedLabelsAreCentredAndTheShopWaitsForThePanelThenSitsUnderIt) {
  scoreAStarAndAHit(ui());
  ui().ClearLevel();
  steps(30);
  render("cleared-labels");
  int drawn = 0;
  for (const vx::OverlayLabel& label : world_.overlay().labels()) {
    if (label.text != "Level Cleared." && label.text != "Next Level Unlocked.") continue;
    ++drawn;
    EXPECT_NEAR(label.rect.x + label.rect.width / 2, screen().x / 2, 1.0f) << label.text;
  }
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(shownNamed("GameShopIntro"), nullptr) << "the shop would cover the labels";

  steps(100);
  render("cleared-panel");
  ASSERT_NE(shownNamed("LevelClearedTrans"), nullptr);
  const vx::Object* card = shownNamed("LevelClearedTrans")->findChild("Card");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->findChild("BestHitRow/Figure")->get<vx::Text>()->text, " : 880");
  EXPECT_EQ(card->findChild("Records")->get<vx::Text>()->text,
            "New records:\nstars, destruction, best hit");
  const vx::Rect whole = this->whole();
  const vx::Rect cardRect = vx::screenRect(*card, screen());
  EXPECT_TRUE(inside(cardRect, whole));
  EXPECT_TRUE(inside(rectOf("GameShopIntro"), whole));
  EXPECT_FALSE(overlap(rectOf("GameShopIntro"), cardRect));
  for (const char* other : {"ScorePanels", "EffectsButton", "MusicButton", "PauseBtn"}) {
    if (shownNamed(other)) {
      EXPECT_FALSE(overlap(rectOf(other), cardRect)) << other;
    }
  }
  // The shop's words keep clear of its button.
  const vx::Object* shop = shownNamed("GameShopIntro");
  for (const char* words : {"Title", "Body"}) {
    EXPECT_FALSE(overlap(vx::screenRect(*shop->findChild(words), screen()),
                         vx::screenRect(*shop->findChild("OkButton"), screen())))
        << words;
  }
}

TEST_P(RunPanels, TheCountersWearTheirPicturesAndNamesAndTheGaugesReadOnAPhone) {
  render("hud");
  const vx::Rect bar = rectOf("ScorePanels");
  const std::pair<const char*, const char*> counters[] = {{"KryptoniteCount", "KRYPTONITE"},
                                                          {"StarCount", "STARS"},
                                                          {"DestructionCount", "DESTRUCTION"}};
  for (const auto& [name, caption] : counters) {
    const vx::Object* cell = shownNamed(name);
    ASSERT_NE(cell, nullptr) << name;
    const vx::Object* icon = cell->findChild("Icon");
    ASSERT_NE(icon, nullptr) << name;
    ASSERT_NE(icon->get<vx::RawImage>(), nullptr) << name;
    EXPECT_NE(icon->get<vx::RawImage>()->texture, nullptr) << name;
    EXPECT_EQ(cell->findChild("Caption")->get<vx::Text>()->text, caption);
    const vx::Rect parts[] = {vx::screenRect(*icon, screen()),
                              vx::screenRect(*cell->findChild("Figure"), screen()),
                              vx::screenRect(*cell->findChild("Caption"), screen())};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(inside(parts[i], bar)) << name << " " << i;
      for (std::size_t j = i + 1; j < 3; ++j) EXPECT_FALSE(overlap(parts[i], parts[j])) << name;
    }
  }
  // Thick enough to see and with a caption of a size to read on a phone at arm's length.
  const float scale = vx::uiScale(screen());
  for (const char* gauge : {"HealthBar", "HeatBar"}) {
    EXPECT_GE(rectOf(gauge).height, 16.0f) << gauge;
    const std::string caption = std::string(gauge) + "Caption";
    EXPECT_GE(static_cast<float>(shownNamed(caption.c_str())->get<vx::Text>()->fontSize) * scale,
              12.0f)
        << gauge;
  }
  for (const char* other : {"ScorePanels", "SoundSwitches", "PauseBtn"})
    EXPECT_FALSE(overlap(rectOf("HealthBar"), rectOf(other))) << other;
  EXPECT_FALSE(overlap(rectOf("HeatBar"), rectOf("LaserButton")));
}

INSTANTIATE_TEST_SUITE_P(Screens, RunPanels,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{720, 1280},
                                           glm::ivec2{390, 844}));

}  // namespace
}  // namespace vx::screen
