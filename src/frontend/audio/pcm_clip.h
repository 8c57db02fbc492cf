// A sound clip as the game makes it: mono floating-point samples at a sample rate, optionally a
// seamless loop.
#pragma once

#include <vector>

namespace vx {

struct PcmClip {
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1
  bool loop = false;

  float seconds() const;
  float peak() const;
  float rms() const;
};

}  // namespace vx
