/*
 * Holds one message and the time it was set; a newer message replaces both, and expiry is worked
 * out only when text() is asked, so no timer runs.
 */
#include "frontend/desktop/screenshot_notice.h"

namespace vx::desktop {

void ScreenshotNotice::saved(std::string_view fileName, double now) {
  text_ = "Screenshot saved: " + std::string(fileName);
  since_ = now;
}

void ScreenshotNotice::failed(double now) {
  text_ = "Screenshot not saved";
  since_ = now;
}

// The view points into text_, so it must not be kept past the next saved(), failed() or note().
std::string_view ScreenshotNotice::text(double now) const {
  // A notice set at 10.0 shows until just before 12.5; a `now` earlier than since_ shows nothing.
  if (text_.empty() || now < since_ || now - since_ >= kShownSeconds) return {};
  return text_;
}

}  // namespace vx::desktop

namespace vx::desktop {

void ScreenshotNotice::note(std::string_view words, double now) {
  text_ = std::string(words);
  since_ = now;
}

}  // namespace vx::desktop
