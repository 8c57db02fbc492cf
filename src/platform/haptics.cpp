/*
 * Passes a vibration pattern on only when it is non-empty and a backend is set.
 */
#include "platform/haptics.h"

namespace vx {

void Haptics::vibrate(std::span<const int> pattern) {
  if (backend_ && !pattern.empty()) backend_->vibrate(pattern);
}

}  // namespace vx
