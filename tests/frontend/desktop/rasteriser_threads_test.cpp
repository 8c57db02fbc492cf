/*
 * Checks how the thread count for Mesa's software rasteriser is worked out from the cores the
 * process may use, offered through LP_NUM_THREADS and then kept or withdrawn once the renderer's
 * name is known. The environment and the core affinity outlive a single test, so the fixture saves
 * both, starts with the variable unset and puts them back afterwards. A test calls
 * suggestRasteriserThreads first and settleRasteriserThreads second.
 */
#include "frontend/desktop/gl/rasteriser_threads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vx::desktop {
namespace {

// Restores the variable and the thread's cores whatever a test did to them.
class RasteriserThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string, because the pointer from getenv may no longer hold once the variable
    // is unset.
    if (const char* value = std::getenv("LP_NUM_THREADS")) saved_ = value;
    unsetenv("LP_NUM_THREADS");
    sched_getaffinity(0, sizeof(cores_), &cores_);
  }
  void TearDown() override {
    sched_setaffinity(0, sizeof(cores_), &cores_);
    if (saved_) {
      setenv("LP_NUM_THREADS", saved_->c_str(), 1);
    } else {
      unsetenv("LP_NUM_THREADS");
    }
  }
  static std::optional<std::string> current() {
    const char* value = std::getenv("LP_NUM_THREADS");
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  std::optional<std::string> saved_;
  cpu_set_t cores_{};
};

TEST_F(RasteriserThreads, CountsTheCoresTheProcessMayUseNotTheMachines) {
  const int first = [&] {
    for (int i = 0; i < CPU_SETSIZE; ++i)
      if (CPU_ISSET(i, &cores_)) return i;
    return 0;
  }();
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  // With one core allowed the answer must be 2 * 1 = 2, however many the machine has.
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  EXPECT_EQ(softwareRasteriserThreads(), 2);
  sched_setaffinity(0, sizeof(cores_), &cores_);
  EXPECT_EQ(softwareRasteriserThreads(), 2 * CPU_COUNT(&cores_));
}

TEST_F(RasteriserThreads, SuggestsTwiceTheCoresWhenUnset) {
  EXPECT_TRUE(suggestRasteriserThreads());
  EXPECT_EQ(current(), std::to_string(softwareRasteriserThreads()));
}

TEST_F(RasteriserThreads, LeavesTheUsersChoiceAlone) {
  setenv("LP_NUM_THREADS", "3", 1);
  EXPECT_FALSE(suggestRasteriserThreads());
  // The false says that no suggestion was made, so the user's 3 must survive even though this
  // renderer is not llvmpipe.
  settleRasteriserThreads(false, "AMD Radeon");
  EXPECT_EQ(current(), "3");
}

TEST_F(RasteriserThreads, KeepsTheSuggestionOnlyForTheSoftwareRasteriser) {
  ASSERT_TRUE(suggestRasteriserThreads());
  settleRasteriserThreads(true, "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_TRUE(current());
  settleRasteriserThreads(true, "Mesa Intel(R) UHD Graphics 620");
  EXPECT_FALSE(current());
}

}  // namespace
}  // namespace vx::desktop
