// The ring that shows a revived ship cannot be hit, in the real game scene: it lasts exactly as
// long as the hull is off, blinks with the model and faces the view.
#include "content/revive_ring.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <string>

#include "core/player.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "support/game_fixture.h"
#include "support/headless_run.h"
#include "support/scene_objects.h"

namespace game {
namespace {

using testing::GameFixture;

// Both fixture tests bring the ship back through ResumeIfLives, so SetUp puts three lives in hand
// once the run has had five frames to get going.
class ReviveRingTest : public GameFixture {
 protected:
  void SetUp() override {
    startRun(world, Controls::Buttons);
    step(5);
    ui().lives = 3;
  }
  // The child is dereferenced unchecked, so the ring has to hang under the ship even while it is
  // switched off; the first test reads it in that state.
  vx::Object& halo() { return *ship().findChild("ReviveRing/Halo"); }
  bool hullOn() { return ship().get<vx::CapsuleCollider>()->enabled(); }
};

// The death is set up by hand, with health and the dead flag before died(true), and the hull's
// collider then serves as the reference the ring is compared with.
TEST_F(ReviveRingTest, TheRingShowsForExactlyTheFramesTheHullIsOffAndBlinksWithTheModel) {
  player().health = 0;
  player().dead = true;
  player().died(true);
  step(150);
  EXPECT_FALSE(halo().activeSelf()) << "not while dead";
  ui().ResumeIfLives();
  int guardedFrames = 0;
  int brightFrames = 0;
  int dimFrames = 0;
  // 200 frames outlast the roughly 120 guarded ones, so about 80 remain in which the ring must be
  // gone and the hull back on.
  for (int frame = 0; frame < 200; ++frame) {
    step();
    // Comparing frame by frame catches a ring that lags the collider by a single frame, which the
    // totals below would let through.
    EXPECT_EQ(halo().activeSelf(), !hullOn()) << "frame " << frame;
    if (!halo().activeSelf()) continue;
    ++guardedFrames;
    const float alpha = halo().get<vx::MeshRenderer>()->material.color.a;
    const bool modelShown = player().vehicle->activeSelf();
    // Ring and model take turns: 0.9 while the model is hidden, 0.4 while it shows.
    EXPECT_EQ(alpha, modelShown ? 0.4f : 0.9f) << "frame " << frame;
    ++(modelShown ? dimFrames : brightFrames);
  }
  // 2 s at 60 frames a second, the model hidden in four of its eight quarter seconds.
  EXPECT_NEAR(guardedFrames, 120, 2);
  // Four hidden quarter seconds of 15 frames each make 60.
  EXPECT_NEAR(brightFrames, 60, 3);
  EXPECT_NEAR(dimFrames, 60, 3);
  EXPECT_TRUE(hullOn());
}

TEST_F(ReviveRingTest, TheRingFacesTheView) {
  player().dead = true;
  player().died(true);
  step(150);
  ui().ResumeIfLives();
  step(3);
  ASSERT_TRUE(halo().activeSelf());
  const vx::Vec3 eye = vx::pictureCamera(world)->transform().position();
  const vx::Vec3 toEye = glm::normalize(eye - halo().transform().position());
  // The ring's flat side points along its local up axis. A dot product above 0.999 allows it to be
  // under about 2.6 degrees off the direction to the camera.
  const vx::Vec3 flatSide = halo().transform().rotation() * vx::kUp;
  EXPECT_GT(glm::dot(flatSide, toEye), 0.999f);
}

TEST(ReviveRingConsole, AScriptSeesTheRingFromTheReviveUntilTheHullIsBack) {
  const std::string printed =
      testing::runHeadless(testing::intoARun("pref set Lives int 2\n",
                                             "spawn DroidHunter 0 -300 36\n"
                                             "wait 2.2\n"
                                             "get ReviveRing/Halo.active\n"
                                             "click ReviveButton\n"
                                             "step 2\n"
                                             "get ReviveRing/Halo.active\n"
                                             "wait 1.9\n"
                                             "get ReviveRing/Halo.active\n"
                                             "wait 0.2\n"
                                             "get ReviveRing/Halo.active\n"));
  EXPECT_EQ(printed,
            "DroidHunter(Clone)\n"
            "ReviveRing/Halo.active = false\n"
            "ReviveRing/Halo.active = true\n"
            "ReviveRing/Halo.active = true\n"
            "ReviveRing/Halo.active = false\n");
}

}  // namespace
}  // namespace game
