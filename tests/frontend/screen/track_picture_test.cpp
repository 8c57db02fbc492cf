// What the renderer draws of a run on the screens players hold, found in the pictures themselves:
// each thing is drawn, then hidden, and the pixels that changed are where it shows. The ship sits
// low and reads at a glance; what comes a second and a half ahead is well up the screen, its
// lanes apart. Needs a display (run under xvfb-run); VX_SHOTS names a folder for the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "content/run_start.h"
#include "frontend/screen/drawn_screens.h"
#include "interface/progress_keys.h"
#include "platform/object.h"

namespace vx::screen {
namespace {

struct Box {
  int left, top, right, bottom;
  float centreX() const { return 0.5f * static_cast<float>(left + right); }
  float centreY() const { return 0.5f * static_cast<float>(top + bottom); }
  int width() const { return right - left + 1; }
};

// The pixels that differ between two pictures of the same frame.
std::optional<Box> changed(const Image& with, const Image& without) {
  std::optional<Box> box;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      const glm::ivec4 a(with.pixel(x, y)), b(without.pixel(x, y));
      const glm::ivec4 d = glm::abs(a - b);
      if (d.x + d.y + d.z < 24) continue;
      if (!box) box = Box{x, y, x, y};
      box->left = std::min(box->left, x);
      box->right = std::max(box->right, x);
      box->top = std::min(box->top, y);
      box->bottom = std::max(box->bottom, y);
    }
  }
  return box;
}

class TrackPicture : public DrawnScreens {
 protected:
  void SetUp() override {
    open("track picture test", [](World& world) {
      // Past the first game, whose lessons would cover the middle of the screen.
      game::write(world.settings(), game::keys::NumberOfGames, 2);
    });
    if (IsSkipped() || HasFatalFailure()) return;
    game::startRun(world_, game::Controls::Buttons);
    for (int i = 0; i < 30; ++i) world_.frame(1.0f / 60);
    // Nothing more sent down the track: each picture is of the things this test places.
    if (Object* spawner = world_.findWithTag("GameController")) spawner->setActive(false);
  }
  // Where `object` shows: the frame drawn with it and without it.
  std::optional<Box> whereDrawn(Object& object, const std::string& name) {
    const Image with = render(name + "-with");
    object.setActive(false);
    const Image without = render(name + "-without");
    object.setActive(true);
    return changed(with, without);
  }
  Image render(const std::string& name) {
    glViewport(0, 0, size_.x, size_.y);
    scene_->draw(world_, size_);
    Image shot = desktop::readFramebuffer(size_.x, size_.y);
    if (const char* folder = std::getenv("VX_SHOTS")) {
      std::string error;
      desktop::writePng(std::string(folder) + "/track-" + name + "-" + std::to_string(size_.x) +
                            "x" + std::to_string(size_.y) + ".png",
                        shot, &error);
    }
    return shot;
  }
  bool upright() const { return size_.y > size_.x; }
};

TEST_P(TrackPicture, TheShipSitsLowWhollyOnScreenAndLargeEnoughToRead) {
  Object& model = *vx::testing::shownNamed(world_, "Vehicle");
  const std::optional<Box> ship = whereDrawn(model, "ship");
  ASSERT_TRUE(ship);
  EXPECT_GE(ship->centreY(), 0.67f * screen().y);
  EXPECT_GT(ship->left, 0);
  EXPECT_LT(ship->right, size_.x - 1);
  EXPECT_LT(ship->bottom, size_.y - 1);
  EXPECT_GE(static_cast<float>(ship->width()), (upright() ? 0.18f : 0.09f) * screen().x);
}

TEST_P(TrackPicture, WhatComesIsWellUpTheScreenAndItsLanesApart) {
  Object& model = *vx::testing::shownNamed(world_, "Vehicle");
  const std::optional<Box> ship = whereDrawn(model, "ship");
  ASSERT_TRUE(ship);
  const vx::Vec3 at = world_.findWithTag("Player")->transform().position();
  const Object* star = world_.findTemplate("Star");
  ASSERT_NE(star, nullptr);
  Object& middle = world_.instantiate(*star, at + vx::Vec3{0, 0, 350}, vx::identityRotation());
  const std::optional<Box> near = whereDrawn(middle, "ahead");
  ASSERT_TRUE(near);
  EXPECT_GE(ship->centreY() - near->centreY(), 0.25f * screen().y);
  middle.transform().setPosition(at + vx::Vec3{60, 0, 350});
  const std::optional<Box> beside = whereDrawn(middle, "beside");
  ASSERT_TRUE(beside);
  EXPECT_GE(beside->centreX() - near->centreX(), 24.0f * std::min(screen().x, screen().y) / 390.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, TrackPicture,
                         ::testing::Values(glm::ivec2{390, 844}, glm::ivec2{844, 390},
                                           glm::ivec2{1280, 720}, glm::ivec2{820, 1180}));

}  // namespace
}  // namespace vx::screen
