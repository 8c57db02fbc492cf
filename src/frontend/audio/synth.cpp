// The synthesis building blocks.
#include "frontend/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx::synth {

namespace {

// Polynomial band-limited step: the correction that rounds off a waveform's jump at phase 0.
double blep(double phase, double step) {
  // Just after the jump the correction runs from -1 to 0, just before it from 0 to 1, each over
  // one sample's advance. With step at most 0.5 the two windows cannot overlap.
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

// Rounds up so a partial last sample is kept; negative durations give no samples.
std::size_t sampleCount(float seconds, int rate) {
  return static_cast<std::size_t>(std::ceil(std::max(0.0f, seconds) * static_cast<float>(rate)));
}

// Derived from the index in double precision, so the time does not drift over a long clip.
float secondsAt(std::size_t i, int rate) {
  return static_cast<float>(static_cast<double>(i) / static_cast<double>(rate));
}

}  // namespace

float noteHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

// Xorshift would stay at zero forever from a zero state, so seed 0 gets a fixed substitute.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fill a float's mantissa exactly.
  return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

float oscillator(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Wave::Square: {
      // The square also falls at half a cycle. Shifting the phase puts that edge at 0, where the
      // same correction is subtracted instead of added.
      const double half = std::fmod(phase + 0.5, 1.0);
      const double raw = phase < 0.5 ? 1.0 : -1.0;
      return static_cast<float>(raw + blep(phase, step) - blep(half, step));
    }
    // The saw climbs from -1 to 1 and drops as the phase wraps, hence the minus sign.
    case Wave::Saw:
      return static_cast<float>(2.0 * phase - 1.0 - blep(phase, step));
    // A triangle has corners but no jumps, so it needs no correction.
    case Wave::Triangle: {
      // Shifted a quarter cycle so it starts at zero, like the sine.
      const double shifted = std::fmod(phase + 0.25, 1.0);
      return static_cast<float>(1.0 - 4.0 * std::fabs(shifted - 0.5));
    }
  }
  return 0.0f;
}

float Adsr::at(float t, float held) const {
  // The gain before release. Halfway through a decay to 0.6 it is 0.6 + 0.4 * 0.25 = 0.7. A zero
  // attack or decay skips its branch, so neither divides by zero.
  const auto gated = [this](float u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) {
      const float left = 1.0f - (u - attack) / decay;
      return sustain + (1.0f - sustain) * left * left;
    }
    return sustain;
  };
  if (t < 0.0f) return 0.0f;
  if (t < held) return gated(t);
  if (t >= held + release) return 0.0f;
  // Release starts from the gain reached at `held`, so a note let go during its attack fades
  // without a step.
  const float left = 1.0f - (t - held) / release;
  return gated(held) * left * left;
}

// Both frequencies must be positive for the ratio to make sense. Halfway from 150 to 45 Hz it
// gives about 82 Hz, not the linear 97.5.
float sweep(float fromHz, float toHz, float seconds, float t) {
  if (seconds <= 0.0f || t >= seconds) return toHz;
  if (t <= 0.0f) return fromHz;
  return fromHz * std::pow(toHz / fromHz, t / seconds);
}

OnePole::OnePole(float cutoffHz, int rate) : rate_(rate) { setCutoff(cutoffHz); }

void OnePole::setCutoff(float cutoffHz) {
  const float w = 2.0f * std::numbers::pi_v<float> * cutoffHz / static_cast<float>(rate_);
  // The share of the gap to the input closed per sample. A cutoff of 0 makes it 0 and the output
  // would never move, which is why a tone with no cutoff bypasses the filters.
  coeff_ = std::clamp(1.0f - std::exp(-w), 0.0f, 1.0f);
}

float OnePole::process(float x) {
  state_ += coeff_ * (x - state_);
  return state_;
}

std::vector<float> render(const Tone& tone, int rate) {
  std::vector<float> out(sampleCount(tone.held + tone.env.release, rate));
  const float endHz = tone.endHz > 0.0f ? tone.endHz : tone.hz;
  // Two poles, as for noise: a single one leaves saws and squares buzzy.
  OnePole first(tone.cutoffHz, rate);
  OnePole second(tone.cutoffHz, rate);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    float hz = sweep(tone.hz, endHz, tone.held, t);
    if (tone.vibratoDepth > 0.0f) {
      hz *= 1.0f +
            tone.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * tone.vibratoHz * t);
    }
    // The phase is accumulated from each sample's pitch, so glides and vibrato bend the wave
    // without breaking it. The cap of 0.5 is half the sample rate.
    const double step = std::min(0.5, static_cast<double>(hz) / rate);
    float v = oscillator(tone.wave, phase, step);
    if (tone.cutoffHz > 0.0f) v = second.process(first.process(v));
    out[i] = v * tone.env.at(t, tone.held) * tone.gain;
    phase += step;
    // Brings the phase back into the 0..1 range the oscillator expects.
    phase -= std::floor(phase);
  }
  return out;
}

std::vector<float> render(const NoiseBurst& burst, int rate) {
  std::vector<float> out(sampleCount(burst.held + burst.env.release, rate));
  const float endCutoff = burst.endCutoffHz > 0.0f ? burst.endCutoffHz : burst.cutoffHz;
  // Two poles in a row: one alone leaves too much hiss in a rumble.
  OnePole first(burst.cutoffHz, rate);
  OnePole second(burst.cutoffHz, rate);
  Noise noise(burst.seed);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = secondsAt(i, rate);
    // A steady cutoff keeps the coefficient set at construction. Changing it leaves the filter's
    // state alone, so the sweep stays continuous.
    if (endCutoff != burst.cutoffHz) {
      const float cutoff = sweep(burst.cutoffHz, endCutoff, burst.held, t);
      first.setCutoff(cutoff);
      second.setCutoff(cutoff);
    }
    const float x = noise.next();
    const float low = second.process(first.process(x));
    out[i] = (burst.highPass ? x - low : low) * burst.env.at(t, burst.held) * burst.gain;
  }
  return out;
}

void mixInto(std::vector<float>& dst, const std::vector<float>& src, float atSeconds, float gain,
             bool wrap, int rate) {
  const auto start =
      static_cast<std::size_t>(std::lround(std::max(0.0f, atSeconds) * static_cast<float>(rate)));
  // The modulo lets a sound longer than the loop go round more than once; an empty loop has to
  // leave first, since it would divide by zero.
  if (wrap) {
    if (dst.empty()) return;
    for (std::size_t i = 0; i < src.size(); ++i) dst[(start + i) % dst.size()] += src[i] * gain;
    return;
  }
  // Grows with silence, which also fills a gap before a late start.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

}  // namespace vx::synth
