// The camera's place and lens as drawn, and the game's view of the track on screens of every
// shape.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/game_scene.h"
#include "frontend/screen/scene_view.h"
#include "platform/camera.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

glm::vec3 onScreen(const SceneView& view, glm::vec3 at) {
  const glm::vec4 clip = view.projection * view.view * glm::vec4(at, 1.0f);
  return glm::vec3(clip) / clip.w;
}

// The game scene on a screen of this shape, one frame in: its view is framed for the shape.
struct GameScene {
  explicit GameScene(glm::ivec2 shape) : screen(shape) {
    world.resizeScreen(screen.x, screen.y);
    game::registerScenes(world);
    world.loadScene(game::kGameSceneIndex);
    world.frame(1.0f / 60);
  }
  SceneView view() const {
    const Object* camera = mainCamera(world);
    EXPECT_NE(camera, nullptr);
    return camera ? sceneView(*camera, screen) : defaultSceneView(screen);
  }
  glm::ivec2 screen;
  World world;
};

SceneView gameView(glm::ivec2 screen) { return GameScene(screen).view(); }

// The engine says where things fall on screen (the console reads it, the view's tests hold the
// framing to it); the renderer must draw them there.
TEST(SceneView, DrawsWhereTheEngineSaysThingsFallOnScreen) {
  for (const glm::ivec2 screen :
       {glm::ivec2{390, 844}, glm::ivec2{844, 390}, glm::ivec2{1280, 720}}) {
    const GameScene game(screen);
    const SceneView view = game.view();
    for (const glm::vec3 at :
         {glm::vec3{0, -300, 35}, glm::vec3{-120, -300, 400}, glm::vec3{90, -250, 1000}}) {
      const glm::vec3 ndc = onScreen(view, at);
      const auto seen = projectToScreen(*pictureCamera(game.world), at, 1, screen.x, screen.y);
      ASSERT_TRUE(seen);
      EXPECT_NEAR(seen->x, (ndc.x + 1) * 0.5f * static_cast<float>(screen.x), 0.01f);
      EXPECT_NEAR(seen->y, (1 - ndc.y) * 0.5f * static_cast<float>(screen.y), 0.01f);
    }
  }
}

TEST(SceneView, ThePictureIsTakenFromTheViewOnTheRigWithTheHazeWellPastTheShip) {
  for (const glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{720, 1280}}) {
    const SceneView view = gameView(screen);
    EXPECT_GT(view.eye.y, -300.0f + 60) << screen.x << "x" << screen.y;
    EXPECT_LT(view.eye.z, 35.0f - 60);
    const float toShip = glm::length(glm::vec3{0, -300, 35} - view.eye);
    EXPECT_GT(view.fogStart, toShip + 300) << "the track the player must read is clear";
    const float toSpawn = glm::length(glm::vec3{0, -300, 1000} - view.eye);
    const float seen = std::exp(-view.fogDensity * (toSpawn - view.fogStart));
    EXPECT_LT(seen, 0.6f) << "things come out of the haze";
    EXPECT_GT(seen, 0.1f);
  }
}

TEST(SceneView, UsesTheMainCamerasLensAndPlace) {
  World world;
  Object& camera = world.create("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 10, -50});
  auto& lens = camera.add<Camera>();
  lens.fieldOfView = 40;
  lens.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  ASSERT_EQ(mainCamera(world), &camera);

  const SceneView view = sceneView(camera, {1280, 720});
  EXPECT_FLOAT_EQ(view.fovY, glm::radians(40.0f));
  EXPECT_EQ(view.eye, glm::vec3(0, 10, -50));
  EXPECT_EQ(view.background, glm::vec3(0.1f, 0.2f, 0.3f));
  // A point straight ahead lands in the middle of the screen, in front of the camera.
  const glm::vec4 clip = view.projection * view.view * glm::vec4(0, 10, 100, 1);
  EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
  EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
  EXPECT_GT(clip.w, 0.0f);
  // +x is on the right of the picture.
  const glm::vec4 right = view.projection * view.view * glm::vec4(20, 10, 100, 1);
  EXPECT_GT(right.x / right.w, 0.0f);
}

TEST(SceneView, ACameraWithoutALensUsesTheDefaultsAndFogsTheFarTrack) {
  World world;
  Object& camera = world.create("Main Camera");
  const SceneView view = sceneView(camera, {720, 1280});
  EXPECT_FLOAT_EQ(view.fovY, glm::radians(Camera{}.fieldOfView));
  const auto visibility = [&](float distance) {
    return std::exp(-view.fogDensity * std::max(distance - view.fogStart, 0.0f));
  };
  EXPECT_FLOAT_EQ(visibility(200), 1.0f);
  EXPECT_LT(visibility(1150), 0.5f);
  EXPECT_GT(visibility(1150), 0.1f);
}

}  // namespace
}  // namespace vx::screen
