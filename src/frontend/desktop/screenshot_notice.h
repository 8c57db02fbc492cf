// The short word a player gets after pressing the screenshot key: "Screenshot saved" with the
// file's name (the folder is the game's data folder), or that it could not be saved, shown for a
// moment and then gone.
#pragma once

#include <string>
#include <string_view>

namespace vx::desktop {

class ScreenshotNotice {
 public:
  static constexpr double kShownSeconds = 2.5;

  // `now` in seconds of any steady clock, the same for every call.
  void saved(std::string_view fileName, double now);
  void failed(double now);
  // Any other short word in the same place (nothing kept to watch yet).
  void note(std::string_view words, double now);
  // The words to show at `now`: empty before any screenshot and once its moment has passed.
  std::string_view text(double now) const;

 private:
  std::string text_;
  double since_ = 0;
};

}  // namespace vx::desktop
