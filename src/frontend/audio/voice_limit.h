// Keeps one clip from piling up on itself: a source that starts the same clip again and again
// while earlier starts still sound (holding fire on an empty stock, an overheated laser) is heard
// a few times a second, not as a wall of noise. Pure bookkeeping over times in seconds.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vx {

class VoiceLimit {
 public:
  // A start is dropped while earlier starts of the clip on that source still sound and
  // `perSecond` of them were heard within the last second.
  explicit VoiceLimit(int perSecond = 4) : perSecond_(perSecond) {}

  // Whether a start of `clip` (lasting `seconds`) on `source` at time `now` is to be heard; a
  // start that is heard is remembered. Times never go backwards.
  bool admit(std::string_view source, std::string_view clip, double now, double seconds);

 private:
  struct Start {
    double at;
    double ends;
  };
  int perSecond_;
  std::map<std::pair<std::string, std::string>, std::deque<Start>, std::less<>> heard_;
};

}  // namespace vx
