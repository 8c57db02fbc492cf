// The settings screen drawn by the real renderers, on a landscape desktop and upright phones: the
// volume sliders under their switches, nothing overlapping, and a slider that follows the mouse
// dragged along it. Needs a display (run under xvfb-run). With VX_SHOTS set to a folder, the
// pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/game_scene.h"
#include "content/volume_slider.h"
#include "frontend/desktop/gl/screenshot.h"
#include "frontend/desktop/mesh_cache.h"
#include "frontend/desktop/scene_renderer.h"
#include "frontend/desktop/texture_cache.h"
#include "frontend/desktop/ui_renderer.h"
#include "frontend/desktop/widget_pointer.h"
#include "frontend/desktop/window.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "support/scene_objects.h"

namespace vx::desktop {
namespace {

// Opens the game's settings screen in a real window and checks it through the same renderers and
// pointer handling the desktop uses. SetUp builds the window, caches and renderers, loads the game
// scene and clicks its way to the settings; the tests then measure parts in pixels, feed pointer
// positions in and draw the result. Every test runs once for each window size listed at the end.
class SettingsScreen : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run for the GL tests";
    std::string error;
    window_ = Window::open({size_.x, size_.y, false, "settings screen test", true, false}, &error);
    ASSERT_NE(window_, nullptr) << error;
    window_->pollEvents();
    // The window may not get the size it asked for, so from here on the framebuffer's real size
    // replaces the requested one for layout, pointer and drawing alike.
    size_ = window_->framebufferSize();
    textures_ = std::make_unique<TextureCache>();
    meshes_ = std::make_unique<MeshCache>(nullptr);
    scene_ = SceneRenderer::create(*textures_, *meshes_, &error);
    ASSERT_NE(scene_, nullptr) << error;
    interface_ = UiRenderer::create(*textures_, &error);
    ASSERT_NE(interface_, nullptr) << error;

    world_.resizeScreen(size_.x, size_.y);
    world_.input().controls = vx::DeviceControls::KeyboardMousePad;
    game::registerScenes(world_);
    world_.loadScene(game::kGameSceneIndex);
    // One frame runs the freshly loaded scene before its button is clicked, and the one after the
    // click lets the settings screen come up before a test measures it.
    world_.frame(1.0f / 60);
    vx::testing::named(world_, "SettingsButton").get<vx::Button>()->click();
    world_.frame(1.0f / 60);
  }
  glm::vec2 screen() const { return glm::vec2(size_); }
  // A part of the settings screen (other screens have parts of the same names).
  vx::Rect rectOf(const char* name) const {
    // Searching below the shown menu keeps a part of the same name elsewhere from being measured.
    // A missing part records a failure and yields an empty rectangle, so the test carries on.
    const vx::Object* settings = vx::testing::shownNamed(world_, "SettingsMenu");
    const vx::Object* object = settings ? settings->findChild(name) : nullptr;
    EXPECT_NE(object, nullptr) << name << " is not on screen";
    return object ? vx::screenRect(*object, screen()) : vx::Rect{};
  }
  // One step of a drag: press with the first flag, move with both false, let go with the second.
  // The pointer is updated before the frame so that this frame already sees it.
  void pointer(glm::vec2 at, bool pressed, bool released) {
    pointer_.update(world_, at, pressed, released, screen());
    world_.frame(1.0f / 60);
  }
  void render(const std::string& name) {
    glViewport(0, 0, size_.x, size_.y);
    scene_->draw(world_, size_);
    interface_->draw(world_, size_, pointer_, nullptr);
    // The picture is read back on every run, but written only when a folder is given, for example
    // as settings-1280x720.png.
    Image shot = readFramebuffer(size_.x, size_.y);
    if (const char* folder = std::getenv("VX_SHOTS")) {
      std::string error;
      const std::string path = std::string(folder) + "/" + name + "-" + std::to_string(size_.x) +
                               "x" + std::to_string(size_.y) + ".png";
      EXPECT_TRUE(writePng(path, shot, &error)) << error;
    }
  }

  glm::ivec2 size_ = GetParam();
  World world_;
  // Members are destroyed in reverse order, so the renderers go before the caches they were
  // created with, and all of them before the window whose GL context they use. Keep the window
  // first.
  std::unique_ptr<Window> window_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> interface_;
  WidgetPointer pointer_;
};

// The comparisons are strict, so parts that merely touch don't overlap: one spanning 0 to 10 and
// another starting at 10 give 10 < 10, which is false.
bool overlap(const vx::Rect& a, const vx::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(SettingsScreen, TheVolumesSitUnderTheirSwitchesClearOfEverythingElse) {
  render("settings");
  const char* parts[] = {"Title",         "MusicSwitch", "MusicVolume", "EffectsSwitch",
                         "EffectsVolume", "ShakeSwitch", "Note",        "BackButton"};
  const vx::Rect whole{0, 0, screen().x, screen().y};
  for (const char* part : parts) {
    const vx::Rect r = rectOf(part);
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= whole.width &&
                r.y + r.height <= whole.height)
        << part;
    for (const char* other : parts) {
      if (part != other) {
        EXPECT_FALSE(overlap(r, rectOf(other))) << part << " " << other;
      }
    }
  }
  // Screen y grows downwards, so a smaller y is higher up.
  EXPECT_LT(rectOf("MusicSwitch").y, rectOf("MusicVolume").y);
  EXPECT_LT(rectOf("MusicVolume").y, rectOf("EffectsSwitch").y);
  EXPECT_LT(rectOf("EffectsSwitch").y, rectOf("EffectsVolume").y);
}

TEST_P(SettingsScreen, TheMusicSliderFollowsTheMouseDraggedAlongItsBar) {
  const vx::Object* row = vx::testing::shownNamed(world_, "SettingsMenu")->findChild("MusicVolume");
  ASSERT_NE(row, nullptr);
  const vx::Object* bar = row->findChild("Bar");
  const vx::Rect r = vx::screenRect(*bar, screen());
  const float middle = r.y + r.height / 2;
  pointer({r.x + r.width * 0.9f, middle}, true, false);
  pointer({r.x + r.width * 0.5f, middle}, false, false);
  // A full bar height below the middle is half a height past the lower edge, so the slider has to
  // keep following a pointer that has left it.
  pointer({r.x + r.width * 0.3f, middle + r.height}, false, false);  // below the bar, still held
  render("settings-dragged");
  pointer({r.x + r.width * 0.3f, middle + r.height}, false, true);
  // The pointer let go at three tenths of the bar's width, hence 30. The applied volume is on
  // another scale, where 30 percent gives 0.09.
  EXPECT_EQ(bar->get<game::VolumeSlider>()->percent, 30);
  EXPECT_FLOAT_EQ(world_.sound().musicVolume, 0.09f);
  // The fallback of -1 can't be mistaken for a stored percentage, so a value that was never saved
  // fails here.
  EXPECT_EQ(world_.settings().getInt(game::kMusicVolumeKey, -1), 30);
  EXPECT_EQ(bar->findChild("Figure")->get<vx::Text>()->text, "30");
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsScreen,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{720, 1280},
                                           glm::ivec2{390, 844}));

}  // namespace
}  // namespace vx::desktop
