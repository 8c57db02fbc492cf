// The real game scene drawn by the real renderers in a window of the size a test is given, with
// the pictures saved to be looked at when VX_SHOTS names a folder, and the placing checks the
// screen tests share. Needs a display (run under xvfb-run): without one the test is skipped.
#pragma once

#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/game_scene.h"
#include "frontend/desktop/gl/screenshot.h"
#include "frontend/desktop/window.h"
#include "frontend/screen/mesh_cache.h"
#include "frontend/screen/scaled_scene.h"
#include "frontend/screen/scene_renderer.h"
#include "frontend/screen/texture_cache.h"
#include "frontend/screen/ui_renderer.h"
#include "frontend/screen/widget_pointer.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "support/scene_objects.h"

namespace vx::screen {

inline bool overlap(const vx::Rect& a, const vx::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline bool inside(const vx::Rect& inner, const vx::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

class DrawnScreens : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  // Opens the window and the renderers; `prepare` runs on the world before the scene loads.
  template <class Prepare>
  void open(const char* title, Prepare prepare) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display; run under xvfb-run for the GL tests";
    std::string error;
    window_ = desktop::Window::open({size_.x, size_.y, false, title, true, false}, &error);
    ASSERT_NE(window_, nullptr) << error;
    window_->pollEvents();
    size_ = window_->framebufferSize();
    textures_ = std::make_unique<TextureCache>();
    meshes_ = std::make_unique<MeshCache>(nullptr);
    scene_ = SceneRenderer::create(*textures_, *meshes_, &error);
    ASSERT_NE(scene_, nullptr) << error;
    interface_ = UiRenderer::create(*textures_, &error);
    ASSERT_NE(interface_, nullptr) << error;
    interface_->recordTexts(true);

    world_.resizeScreen(size_.x, size_.y);
    world_.input().controls = vx::DeviceControls::KeyboardMousePad;
    prepare(world_);
    game::registerScenes(world_);
    world_.loadScene(game::kGameSceneIndex);
  }
  glm::vec2 screen() const { return glm::vec2(size_); }
  vx::Rect whole() const { return {0, 0, screen().x, screen().y}; }
  vx::Object* shownNamed(const char* name) const { return vx::testing::shownNamed(world_, name); }
  vx::Rect rectOf(const char* name) const {
    const vx::Object* object = shownNamed(name);
    EXPECT_NE(object, nullptr) << name << " is not on screen";
    return object ? vx::screenRect(*object, screen()) : vx::Rect{};
  }
  // With the 3D scene at `sceneScale` of the window's resolution.
  Image render(const std::string& name, const vx::Object* focused = nullptr,
               float sceneScale = 1.0f) {
    scaled_.draw(*scene_, world_, size_, sceneScale);
    interface_->draw(world_, size_, pointer_, focused);
    Image shot = desktop::readFramebuffer(size_.x, size_.y);
    if (const char* folder = std::getenv("VX_SHOTS")) {
      std::string error;
      const std::string path = std::string(folder) + "/" + name + "-" + std::to_string(size_.x) +
                               "x" + std::to_string(size_.y) + ".png";
      EXPECT_TRUE(desktop::writePng(path, shot, &error)) << error;
    }
    return shot;
  }

  glm::ivec2 size_ = GetParam();
  World world_;
  std::unique_ptr<desktop::Window> window_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> interface_;
  ScaledScene scaled_;
  WidgetPointer pointer_;
};

}  // namespace vx::screen
