// Level and length measures of a clip.
#include "frontend/audio/pcm_clip.h"

#include <cmath>

namespace vx {

// A rate of zero or less gives 0 rather than a division by zero.
float PcmClip::seconds() const {
  if (sampleRate <= 0) return 0.0f;
  return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
}

float PcmClip::peak() const {
  float best = 0.0f;
  for (float s : samples) best = std::fmax(best, std::fabs(s));
  return best;
}

// An empty clip counts as silence. The sum is a double so that small squares still register in a
// long clip.
float PcmClip::rms() const {
  if (samples.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace vx
