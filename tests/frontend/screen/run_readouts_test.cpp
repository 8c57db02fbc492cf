// What a run tells the player, drawn by the real renderers on a landscape desktop and upright
// phones: the objectives' progress at the edge of the HUD, the death screen's cause line, a
// bomb's glare over the whole screen and the ring around a revived ship. Needs a display (run
// under xvfb-run). With VX_SHOTS set to a folder, the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "content/run_start.h"
#include "core/player.h"
#include "frontend/screen/drawn_screens.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

class RunReadouts : public DrawnScreens {
 protected:
  void SetUp() override {
    open("run readouts test", [](World& world) {
      // Past the first game, whose lessons would cover the middle of the screen.
      game::write(world.settings(), game::keys::NumberOfGames, 2);
      game::write(world.settings(), game::keys::NoOfBombs, 2);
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
  float fontPixels(const char* name) {
    return static_cast<float>(shownNamed(name)->get<vx::Text>()->fontSize) * vx::uiScale(screen());
  }
  // The mean brightness (0 to 765) of one quarter of the picture.
  static float brightness(const Image& shot, int quarter) {
    const int x0 = quarter % 2 * shot.width / 2;
    const int y0 = quarter / 2 * shot.height / 2;
    double sum = 0;
    int count = 0;
    for (int y = y0; y < y0 + shot.height / 2; y += 3) {
      for (int x = x0; x < x0 + shot.width / 2; x += 3) {
        const glm::u8vec4 p = shot.pixel(x, y);
        sum += p.x + p.y + p.z;
        ++count;
      }
    }
    return static_cast<float>(sum / count);
  }
};

TEST_P(RunReadouts, TheObjectivesProgressSitsAtTheLeftEdgeClearOfTheRestOfTheHud) {
  for (int i = 0; i < 14; ++i) ui().UpdateScore(1);
  ui().updateKillScore(120, false);
  ui().NoMissileText();  // the event line at the left edge
  if (ui().TimePanel) ui().TimePanel->setActive(true);
  steps(2);
  render("objectives-progress");

  const char* rows[] = {"ObjectiveProgress1", "ObjectiveProgress2", "ObjectiveProgress3"};
  const vx::Text& figure = *shownNamed("ObjectiveProgress1")->findChild("Figure")->get<vx::Text>();
  EXPECT_EQ(figure.text, "14/100");
  EXPECT_GE(static_cast<float>(figure.fontSize) * vx::uiScale(screen()), 12.0f);
  const vx::Rect whole = this->whole();
  for (const char* row : rows) {
    const vx::Rect at = rectOf(row);
    EXPECT_TRUE(inside(at, whole)) << row;
    EXPECT_LT(at.x + at.width, screen().x * 0.3f) << row << " keeps to the edge";
    for (const char* other :
         {"ScorePanels", "EffectsButton", "MusicButton", "PauseBtn", "HealthBar", "TimePanel",
          "LaserButton", "HeatBar", "LeftButton", "RightButton", "MissilePanel"}) {
      if (shownNamed(other)) {
        EXPECT_FALSE(overlap(at, rectOf(other))) << row << " " << other;
      }
    }
    for (const vx::OverlayLabel& label : world_.overlay().labels()) {
      // The event line's box is 10 pixels high; its words run down from its top.
      vx::Rect words = label.rect;
      words.height = std::max(words.height, static_cast<float>(label.style.fontSize) * 1.3f);
      EXPECT_FALSE(overlap(at, words)) << row << " " << label.text;
    }
  }
}

TEST_P(RunReadouts, TheDeathScreenSaysWhatDestroyedTheShipOnALineOfItsOwn) {
  vx::Object& droid = world_.create("Droid");
  droid.setTag("Droids");
  ship().onTriggerEnter(droid.add<vx::SphereCollider>());
  steps(130);
  render("death-cause");
  ASSERT_NE(shownNamed("DeathCause"), nullptr);
  EXPECT_EQ(shownNamed("DeathCause")->get<vx::Text>()->text,
            "Rammed by a droid: fatal at any hull");
  EXPECT_GE(fontPixels("DeathCause"), 12.0f);
  const vx::Rect line = rectOf("DeathCause");
  EXPECT_TRUE(inside(line, rectOf("UseLife")));
  for (const char* other : {"DeathTitle", "LivesRequiresText", "ReviveCaption", "ReviveButton"})
    EXPECT_FALSE(overlap(line, rectOf(other))) << other;
}

TEST_P(RunReadouts, ABombLightsTheWholeScreenForAMoment) {
  const Image before = render("bomb-before");
  // Things on the track for it to catch, each bursting where it goes (seen in "bomb-bursts").
  for (const glm::vec3 at : {glm::vec3{-70, -300, 380}, glm::vec3{60, -300, 460},
                             glm::vec3{0, -300, 560}, glm::vec3{-20, -300, 300}}) {
    world_.instantiate(*world_.findTemplate("EnemyJelly02"), at, vx::identityRotation());
  }
  ship().DestroyAllEnemies();
  steps(1);
  const Image flash = render("bomb-flash");
  for (int quarter = 0; quarter < 4; ++quarter) {
    EXPECT_GT(brightness(flash, quarter), brightness(before, quarter) + 200) << quarter;
  }
  steps(12);
  render("bomb-bursts");
  int bursts = 0;
  for (const vx::Object* object : world_.objects()) {
    if (object->name() == "BombBurst(Clone)") ++bursts;
  }
  EXPECT_GE(bursts, 4);
  steps(28);
  const Image after = render("bomb-after");
  for (int quarter = 0; quarter < 4; ++quarter) {
    EXPECT_LT(brightness(after, quarter), brightness(before, quarter) + 60) << quarter;
  }
}

TEST_P(RunReadouts, ARevivedShipWearsARingWhileNothingCanHitIt) {
  ui().lives = 2;
  ship().health = 0;
  ship().dead = true;
  ship().died(true);
  steps(130);
  ui().ResumeIfLives();
  // Into the first quarter second in which the model is hidden.
  steps(20);
  ASSERT_FALSE(ship().vehicle->activeSelf());
  const Image guarded = render("revive-ring");
  steps(15);
  EXPECT_TRUE(ship().vehicle->activeSelf());
  render("revive-ring-model-shown");
  steps(115);
  ASSERT_TRUE(ship().vehicle->activeSelf());
  const Image after = render("revive-after");

  // Look on an ellipse around the ship, half way across the ring's band (80 by 60 units).
  const vx::Camera& lens = *vx::pictureCamera(world_);
  const vx::Vec3 centre = ship().transform().position();
  const std::optional<vx::ScreenCircle> across =
      vx::projectToScreen(lens, centre, 0.425f * 80, size_.x, size_.y);
  const std::optional<vx::ScreenCircle> up =
      vx::projectToScreen(lens, centre, 0.425f * 60, size_.x, size_.y);
  ASSERT_TRUE(across && up);
  const glm::vec2 middle{across->x, across->y};
  const glm::vec2 radius{across->radius, up->radius};
  EXPECT_GE(radius.y, 8.0f) << "a ring a phone shows";
  int lit = 0;
  int litAfter = 0;
  constexpr int kSamples = 48;
  for (int i = 0; i < kSamples; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSamples;
    const glm::ivec2 at(middle + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    if (at.x < 0 || at.y < 0 || at.x >= size_.x || at.y >= size_.y) continue;
    const auto bright = [](glm::u8vec4 p) { return p.y > 150 && p.z > 150; };
    lit += bright(guarded.pixel(at.x, at.y)) ? 1 : 0;
    litAfter += bright(after.pixel(at.x, at.y)) ? 1 : 0;
  }
  EXPECT_GE(lit, kSamples * 2 / 3);
  EXPECT_LT(litAfter, lit / 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, RunReadouts,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{540, 1170},
                                           glm::ivec2{390, 844}));

}  // namespace
}  // namespace vx::screen
