// The camera's lens on screens of every shape: the track stays in view on a phone held upright.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "frontend/desktop/scene_view.h"
#include "platform/camera.h"
#include "platform/world.h"

namespace vx::desktop {
namespace {

float horizontalFov(float fovY, float aspect) {
  return 2.0f * std::atan(std::tan(fovY * 0.5f) * aspect);
}

TEST(SceneView, WideScreensKeepTheCamerasAngleAndNarrowOnesKeepAThreeByFourWidth) {
  const float fov = glm::radians(60.0f);
  EXPECT_FLOAT_EQ(fittedFovY(fov, 16.0f / 9.0f), fov);
  EXPECT_FLOAT_EQ(fittedFovY(fov, 4.0f / 3.0f), fov);
  const float wanted = horizontalFov(fov, 0.75f);
  for (float aspect : {0.5625f, 0.5f, 0.4615f}) {
    EXPECT_GT(fittedFovY(fov, aspect), fov);
    EXPECT_NEAR(horizontalFov(fittedFovY(fov, aspect), aspect), wanted, 1e-4f) << aspect;
  }
}

// The game's chase camera: low behind the ship at (0, -300, 35), looking down the track.
SceneView chaseView(glm::ivec2 framebuffer) {
  World world;
  Object& camera = world.create("Main Camera");
  camera.add<Camera>().fieldOfView = 68;
  camera.transform().setPosition({0, -248, -112});
  camera.transform().lookAt({0, -300, 400});
  return sceneView(camera, framebuffer);
}

glm::vec3 onScreen(const SceneView& view, glm::vec3 at) {
  const glm::vec4 clip = view.projection * view.view * glm::vec4(at, 1.0f);
  return glm::vec3(clip) / clip.w;
}

TEST(SceneView, TheWholeTrackAtTheShipStaysOnScreenWhateverItsShape) {
  const glm::ivec2 screens[] = {{1280, 720}, {1024, 768}, {800, 800},
                                {768, 1024}, {720, 1280}, {720, 1560}};
  for (const glm::ivec2 screen : screens) {
    const SceneView view = chaseView(screen);
    for (const float x : {-175.0f, 175.0f}) {
      const glm::vec3 edge = onScreen(view, {x, -300, 35});
      EXPECT_LT(std::fabs(edge.x), 1.0f) << screen.x << "x" << screen.y;
      EXPECT_LT(std::fabs(edge.y), 1.0f) << screen.x << "x" << screen.y;
    }
    // The track ahead rises up the screen from the ship towards the far end.
    EXPECT_GT(onScreen(view, {0, -300, 800}).y, onScreen(view, {0, -300, 35}).y + 0.2f);
  }
}

TEST(SceneView, ALandscapeScreenSeesFromTheCameraAndATallOneFromHigherWithTheShipLow) {
  const SceneView wide = chaseView({1280, 720});
  EXPECT_NEAR(glm::length(wide.eye - glm::vec3(0, -248, -112)), 0.0f, 1e-3f);
  const SceneView tall = chaseView({720, 1280});
  EXPECT_GT(tall.eye.y, -248.0f);
  EXPECT_LT(tall.eye.z, -112.0f);
  EXPECT_LT(onScreen(tall, {0, -300, 35}).y, -0.3f) << "the ship sits in the lower part";
  EXPECT_GT(onScreen(tall, {0, -300, 1200}).y, 0.1f) << "the far track reaches the upper half";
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
  EXPECT_GT(view.fovY, glm::radians(Camera{}.fieldOfView));  // portrait widens
  const auto visibility = [&](float distance) {
    return std::exp(-view.fogDensity * std::max(distance - view.fogStart, 0.0f));
  };
  EXPECT_FLOAT_EQ(visibility(200), 1.0f);
  EXPECT_LT(visibility(1150), 0.5f);
  EXPECT_GT(visibility(1150), 0.1f);
}

}  // namespace
}  // namespace vx::desktop
