// The building blocks the game's clips are made from: oscillators, seeded noise, envelopes, glides,
// a gentle low-pass and mixing. Everything is deterministic so a clip is the same on every machine.
#pragma once

#include <cstdint>
#include <vector>

namespace vx::synth {

inline constexpr int kRate = 44100;

// Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
float noteHz(float midiNote);

// White noise from a small xorshift generator: the standard distributions are avoided because their
// output differs between standard libraries.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  float next();  // uniform in [-1, 1)

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle };

// One sample of `wave` at `phase` cycles (0..1). `step` is the phase advance per sample: the jumps
// of square and saw are rounded off over it so high notes don't alias into whistles.
float oscillator(Wave wave, double phase, double step);

// Attack rises linearly to 1, decay falls to the sustain level, release falls to silence; decay and
// release start fast and slow down, the way struck and plucked things fade.
struct Adsr {
  float attack = 0.005f;  // seconds
  float decay = 0.1f;     // seconds
  float sustain = 0.0f;   // level, 0..1
  float release = 0.05f;  // seconds

  // Gain `t` seconds into a note held for `held` seconds.
  float at(float t, float held) const;
};

// Exponential glide from `fromHz` to `toHz` over `seconds`, holding `toHz` afterwards: equal times
// give equal musical intervals.
float sweep(float fromHz, float toHz, float seconds, float t);

// One-pole low-pass filter.
class OnePole {
 public:
  OnePole(float cutoffHz, int rate);
  void setCutoff(float cutoffHz);
  float process(float x);

 private:
  int rate_;
  float coeff_ = 1.0f;
  float state_ = 0.0f;
};

struct Tone {
  Wave wave = Wave::Sine;
  float hz = 440.0f;
  float endHz = 0.0f;  // glide target reached at the end of `held`; 0 keeps the pitch
  float held = 0.2f;   // seconds before the release starts
  Adsr env;
  float gain = 1.0f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the pitch
  float cutoffHz = 0.0f;      // low-pass; 0 leaves the tone unfiltered
};

struct NoiseBurst {
  float held = 0.2f;
  Adsr env;
  float gain = 1.0f;
  float cutoffHz = 8000.0f;
  float endCutoffHz = 0.0f;  // glide target over `held`; 0 keeps the cutoff
  bool highPass = false;     // keep what the low-pass takes away: hiss rather than rumble
  std::uint32_t seed = 1;
};

// Both render `held` plus the release.
std::vector<float> render(const Tone& tone, int rate = kRate);
std::vector<float> render(const NoiseBurst& burst, int rate = kRate);

// Adds `src` times `gain` into `dst` from `atSeconds` on. `dst` grows as needed, or with `wrap`
// what runs past its end continues at its start, which is what keeps a music loop seamless.
void mixInto(std::vector<float>& dst, const std::vector<float>& src, float atSeconds, float gain,
             bool wrap = false, int rate = kRate);

// Scales so the loudest sample is `peak` (silence stays silence).
void normalise(std::vector<float>& samples, float peak);

}  // namespace vx::synth
