// The settings screen drawn by the real renderers, on a landscape desktop and upright phones: the
// volume sliders under their switches, nothing overlapping, and a slider that follows the mouse
// dragged along it. Needs a display (run under xvfb-run). With VX_SHOTS set to a folder, the
// pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/volume_slider.h"
#include "frontend/screen/drawn_screens.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"

namespace vx::screen {
namespace {

class SettingsScreen : public DrawnScreens {
 protected:
  void SetUp() override {
    open("settings screen test", [](World&) {});
    if (IsSkipped() || HasFatalFailure()) return;
    world_.frame(1.0f / 60);
    vx::testing::named(world_, "SettingsButton").get<vx::Button>()->click();
    world_.frame(1.0f / 60);
  }
  // A part of the settings screen (other screens have parts of the same names).
  vx::Rect partOf(const char* name) const {
    const vx::Object* settings = shownNamed("SettingsMenu");
    const vx::Object* object = settings ? settings->findChild(name) : nullptr;
    EXPECT_NE(object, nullptr) << name << " is not on screen";
    return object ? vx::screenRect(*object, screen()) : vx::Rect{};
  }
  void pointer(glm::vec2 at, bool pressed, bool released) {
    pointer_.update(world_, at, pressed, released, screen());
    world_.frame(1.0f / 60);
  }
};

TEST_P(SettingsScreen, TheVolumesSitUnderTheirSwitchesClearOfEverythingElse) {
  render("settings");
  const char* parts[] = {"Title",         "MusicSwitch",      "MusicVolume",
                         "EffectsSwitch", "EffectsVolume",    "ShakeSwitch",
                         "Note",          "ResolutionSwitch", "BackButton"};
  for (const char* part : parts) {
    const vx::Rect r = partOf(part);
    EXPECT_TRUE(inside(r, whole())) << part;
    for (const char* other : parts) {
      if (part != other) {
        EXPECT_FALSE(overlap(r, partOf(other))) << part << " " << other;
      }
    }
  }
  // Each volume right under its own switch, in one column upright or in two on its side.
  for (const auto& [switchName, volume] :
       {std::pair{"MusicSwitch", "MusicVolume"}, std::pair{"EffectsSwitch", "EffectsVolume"}}) {
    const vx::Rect above = partOf(switchName);
    const vx::Rect below = partOf(volume);
    EXPECT_LT(above.y, below.y) << volume;
    EXPECT_LT(below.y - (above.y + above.height), above.height) << volume;
    EXPECT_NEAR(above.x + above.width / 2, below.x + below.width / 2, above.width / 2) << volume;
  }
}

TEST_P(SettingsScreen, TheMusicSliderFollowsTheMouseDraggedAlongItsBar) {
  const vx::Object* row = shownNamed("SettingsMenu")->findChild("MusicVolume");
  ASSERT_NE(row, nullptr);
  const vx::Object* bar = row->findChild("Bar");
  const vx::Rect r = vx::screenRect(*bar, screen());
  const float middle = r.y + r.height / 2;
  pointer({r.x + r.width * 0.9f, middle}, true, false);
  pointer({r.x + r.width * 0.5f, middle}, false, false);
  pointer({r.x + r.width * 0.3f, middle + r.height}, false, false);  // below the bar, still held
  render("settings-dragged");
  pointer({r.x + r.width * 0.3f, middle + r.height}, false, true);
  EXPECT_EQ(bar->get<game::VolumeSlider>()->percent, 30);
  EXPECT_FLOAT_EQ(world_.sound().musicVolume, 0.09f);
  EXPECT_EQ(world_.settings().getInt(game::kMusicVolumeKey, -1), 30);
  EXPECT_EQ(bar->findChild("Figure")->get<vx::Text>()->text, "30");
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsScreen,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{720, 1280},
                                           glm::ivec2{390, 844}));

}  // namespace
}  // namespace vx::screen
