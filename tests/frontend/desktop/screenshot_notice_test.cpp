// The word after a screenshot: the saved file's name for a moment, or that it was not saved.
#include "frontend/desktop/screenshot_notice.h"

#include <gtest/gtest.h>

namespace vx::desktop {
namespace {

TEST(ScreenshotNotice, NamesTheSavedFileForAMomentThenGoes) {
  ScreenshotNotice notice;
  EXPECT_EQ(notice.text(0), "");
  notice.saved("screenshot-20261225-021800.png", 10);
  EXPECT_EQ(notice.text(10), "Screenshot saved: screenshot-20261225-021800.png");
  EXPECT_EQ(notice.text(10 + ScreenshotNotice::kShownSeconds - 0.1), notice.text(10));
  EXPECT_EQ(notice.text(10 + ScreenshotNotice::kShownSeconds), "");
}

TEST(ScreenshotNotice, ANewShotStartsItsOwnMomentAndAFailureSaysSo) {
  ScreenshotNotice notice;
  notice.saved("a.png", 10);
  notice.failed(12);
  EXPECT_EQ(notice.text(13), "Screenshot not saved");
  EXPECT_EQ(notice.text(14), "Screenshot not saved") << "timed from the newer shot";
  notice.saved("b.png", 20);
  EXPECT_EQ(notice.text(21), "Screenshot saved: b.png");
}

}  // namespace
}  // namespace vx::desktop
