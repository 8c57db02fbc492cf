#include "frontend/audio/voice_limit.h"

#include <algorithm>

namespace vx {

namespace {
constexpr double kWindow = 1.0;
}  // namespace

bool VoiceLimit::admit(std::string_view source, std::string_view clip, double now, double seconds) {
  auto& starts = heard_[{std::string(source), std::string(clip)}];
  // Only starts within the last second still count against the clip.
  while (!starts.empty() && starts.front().at <= now - kWindow) starts.pop_front();
  const bool sounding =
      std::any_of(starts.begin(), starts.end(), [now](const Start& s) { return s.ends > now; });
  if (sounding && static_cast<int>(starts.size()) >= perSecond_) return false;
  starts.push_back({now, now + seconds});
  return true;
}

}  // namespace vx
