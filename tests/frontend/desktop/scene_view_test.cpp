// The main camera's place and lens as drawn, and the game's chase camera on screens of every
// shape: the track stays in view on a phone held upright.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/game_scene.h"
#include "frontend/desktop/scene_view.h"
#include "platform/camera.h"
#include "platform/world.h"

namespace vx::desktop {
namespace {

glm::vec3 onScreen(const SceneView& view, glm::vec3 at) {
  const glm::vec4 clip = view.projection * view.view * glm::vec4(at, 1.0f);
  return glm::vec3(clip) / clip.w;
}

// The game's own chase camera, framed by the game scene for a screen of this shape.
SceneView gameView(glm::ivec2 screen) {
  World world;
  world.resizeScreen(screen.x, screen.y);
  game::registerScenes(world);
  world.loadScene(game::kGameSceneIndex);
  world.frame(1.0f / 60);
  const Object* camera = mainCamera(world);
  EXPECT_NE(camera, nullptr);
  return camera ? sceneView(*camera, screen) : defaultSceneView(screen);
}

TEST(SceneView, TheWholeTrackAtTheShipStaysOnScreenWhateverItsShape) {
  const glm::ivec2 screens[] = {{1280, 720}, {1024, 768}, {800, 800}, {768, 1024},
                                {720, 1280}, {390, 844},  {720, 1560}};
  for (const glm::ivec2 screen : screens) {
    const SceneView view = gameView(screen);
    // The outer lanes, with a star's breadth.
    for (const float x : {-155.0f, 155.0f}) {
      const glm::vec3 edge = onScreen(view, {x, -300, 35});
      EXPECT_LT(std::fabs(edge.x), 1.0f) << screen.x << "x" << screen.y;
      EXPECT_LT(std::fabs(edge.y), 1.0f) << screen.x << "x" << screen.y;
    }
    // The ship and the track's line sit below the middle of the picture, the far end too.
    for (const float z : {35.0f, 1200.0f}) {
      const float y = onScreen(view, {0, -300, z}).y;
      EXPECT_LT(y, -0.15f) << screen.x << "x" << screen.y << " at z " << z;
      EXPECT_GT(y, -0.6f) << screen.x << "x" << screen.y << " at z " << z;
    }
    // No fish-eye on any shape.
    EXPECT_LE(view.fovY, glm::radians(110.5f)) << screen.x << "x" << screen.y;
  }
}

TEST(SceneView, EveryShapeIsSeenFromTheCameraAtTheShipsHeight) {
  for (const glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{720, 1280}}) {
    const SceneView view = gameView(screen);
    EXPECT_NEAR(view.eye.y, -298.8f, 1e-3f) << screen.x << "x" << screen.y;
    EXPECT_LT(view.eye.z, 35.0f);
  }
  EXPECT_LT(gameView({720, 1280}).eye.z, gameView({1280, 720}).eye.z)
      << "an upright screen rides farther behind the ship rather than widen to a fish-eye";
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
}  // namespace vx::desktop
