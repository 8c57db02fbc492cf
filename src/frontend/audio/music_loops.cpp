// The music loops: chords, a bass line, an arpeggio and drums placed on a beat grid. Notes that
// ring past the last bar wrap round to the first, so the loop has no seam.
#include "frontend/audio/music_loops.h"

#include <cmath>
#include <cstddef>

#include "frontend/audio/synth.h"

namespace vx::clips {

namespace {

using synth::Adsr;
using synth::NoiseBurst;
using synth::noteHz;
using synth::render;
using synth::Tone;
using synth::Wave;

// A buffer of fixed length addressed in beats, so the recipes below never deal in samples. Its
// length is rounded once, from the whole loop: 32 beats at 140 bpm last 13.714 s, which is 604800
// samples. beat_ must stay declared before samples_, because members are initialised in that order
// and the length is worked out from it.
class Loop {
 public:
  Loop(float bpm, int beats)
      : beat_(60.0f / bpm),
        samples_(static_cast<std::size_t>(
            std::lround(static_cast<float>(beats) * beat_ * static_cast<float>(synth::kRate)))) {}

  float beat() const { return beat_; }
  // Mixes with wrapping on, so the buffer keeps its length and a tail past the end lands on the
  // opening beats. Each position is computed from its own beat, so rounding to samples does not
  // add up along the loop.
  void add(const std::vector<float>& sound, float atBeat, float gain) {
    synth::mixInto(samples_, sound, atBeat * beat_, gain, true);
  }
  // Moves the buffer out, so this has to be the last call on a loop.
  std::vector<float> take() { return std::move(samples_); }

 private:
  float beat_;
  std::vector<float> samples_;
};

// Rendered on the first call and shared afterwards, since the drums are mixed in many times. The
// pitch drops from 150 to 45 Hz while the sound is held, and attack plus decay fill exactly those
// 0.25 s, so it has faded out before the release starts.
const std::vector<float>& kick() {
  static const std::vector<float> sound = [] {
    std::vector<float> out = render(Tone{
        .hz = 150.0f, .endHz = 45.0f, .held = 0.25f, .env = Adsr{0.002f, 0.248f, 0.0f, 0.02f}});
    // A 10 ms high-passed tick gives the low thump an audible front edge.
    synth::mixInto(out,
                   render(NoiseBurst{.held = 0.01f,
                                     .env = Adsr{0.0005f, 0.0095f, 0.0f, 0.002f},
                                     .cutoffHz = 4000.0f,
                                     .highPass = true,
                                     .seed = 201}),
                   0.0f, 0.3f);
    return out;
  }();
  return sound;
}

const std::vector<float>& snare() {
  static const std::vector<float> sound = [] {
    std::vector<float> out = render(NoiseBurst{
        .held = 0.16f, .env = Adsr{0.001f, 0.159f, 0.0f, 0.02f}, .cutoffHz = 6000.0f, .seed = 202});
    // A short falling triangle puts a pitched body under the noise. It ends before the noise does,
    // so the mix does not lengthen the sound.
    synth::mixInto(out,
                   render(Tone{.wave = Wave::Triangle,
                               .hz = 190.0f,
                               .endHz = 160.0f,
                               .held = 0.08f,
                               .env = Adsr{0.001f, 0.079f, 0.0f, 0.01f}}),
                   0.0f, 0.5f);
    return out;
  }();
  return sound;
}

const std::vector<float>& hat() {
  static const std::vector<float> sound =
      render(NoiseBurst{.held = 0.035f,
                        .env = Adsr{0.001f, 0.034f, 0.0f, 0.01f},
                        .cutoffHz = 7000.0f,
                        .highPass = true,
                        .seed = 203});
  return sound;
}

}  // namespace

// Eight bars of four beats, built from note numbers: one bass root and a three-note chord per bar.
// The bar count, the four beats per bar and the 32 beats given to Loop have to change together, or
// bars would fold over each other or leave a gap.
std::vector<float> gameMusic() {
  struct Bar {
    float bass;
    float arp[3];
  };
  // A minor, turning back through E major so the wrap lands on the home chord.
  const Bar bars[] = {{45, {69, 72, 76}}, {41, {65, 69, 72}}, {48, {67, 72, 76}},
                      {43, {67, 71, 74}}, {45, {69, 72, 76}}, {41, {65, 69, 72}},
                      {43, {67, 71, 74}}, {40, {68, 71, 76}}};
  // Semitones above the bar's root, one per half beat: 12 is the octave and 7 the fifth.
  const int bassSteps[] = {0, 0, 12, 0, 0, 12, 7, 12};
  // Indexes into the chord, except 3, which means its first note an octave higher: in the first
  // bar that is 69 + 12 = 81.
  const int arpSteps[] = {0, 1, 2, 3, 2, 1, 2, 3};
  Loop loop(140.0f, 32);
  const float beat = loop.beat();

  for (int b = 0; b < 8; ++b) {
    const Bar& bar = bars[b];
    const float start = 4.0f * static_cast<float>(b);
    for (int i = 0; i < 8; ++i) {
      const float hz = noteHz(bar.bass + static_cast<float>(bassSteps[i]));
      const Tone bass{.wave = Wave::Saw,
                      .hz = hz,
                      .held = beat * 0.35f,
                      .env = Adsr{0.004f, 0.08f, 0.6f, 0.04f},
                      .cutoffHz = 700.0f};
      loop.add(render(bass), start + 0.5f * static_cast<float>(i), 0.45f);
      // The same note doubled an octave lower as a sine, 55 Hz under the first bar's 110 Hz. A
      // cutoff of 0 switches off the filter copied from the saw.
      Tone sub = bass;
      sub.wave = Wave::Sine;
      sub.cutoffHz = 0.0f;
      sub.hz = hz * 0.5f;
      loop.add(render(sub), start + 0.5f * static_cast<float>(i), 0.3f);
    }
    // Quarter-beat steps, so the eight-step pattern plays twice per bar.
    for (int i = 0; i < 16; ++i) {
      const int step = arpSteps[i % 8];
      const float midi = step == 3 ? bar.arp[0] + 12.0f : bar.arp[step];
      const std::vector<float> note = render(Tone{.wave = Wave::Square,
                                                  .hz = noteHz(midi),
                                                  .held = beat * 0.12f,
                                                  .env = Adsr{0.002f, 0.06f, 0.25f, 0.05f},
                                                  .cutoffHz = 3200.0f});
      const float at = start + 0.25f * static_cast<float>(i);
      loop.add(note, at, 0.13f);
      // A dotted-eighth echo gives the arpeggio room without a reverb.
      loop.add(note, at + 0.75f, 0.05f);
    }
    // The second half lifts with a pad under the arpeggio.
    if (b >= 4) {
      // Held for 3.8 beats (1.63 s) with a 0.4 s release, each pad rings about 0.3 s into the next
      // bar. The last bar's pad wraps into the first.
      for (float midi : bar.arp) {
        loop.add(render(Tone{.wave = Wave::Triangle,
                             .hz = noteHz(midi - 12.0f),
                             .held = beat * 3.8f,
                             .env = Adsr{0.15f, 0.3f, 0.7f, 0.4f}}),
                 start, 0.1f);
      }
    }
    for (int q = 0; q < 4; ++q) {
      const float at = start + static_cast<float>(q);
      loop.add(kick(), at, 0.9f);
      // Snare on the second and fourth beats; the hat is louder between the beats than on them.
      if (q % 2 == 1) loop.add(snare(), at, 0.5f);
      loop.add(hat(), at, 0.1f);
      loop.add(hat(), at + 0.5f, 0.22f);
    }
  }
  // A snare roll into the wrap.
  float gain = 0.2f;
  // Gains climb from 0.2 to 0.48. The hit at 31.0 falls on the last bar's regular snare, so the
  // two add up to 0.77 there.
  for (float at : {30.5f, 31.0f, 31.25f, 31.5f, 31.75f}) {
    loop.add(snare(), at, gain);
    gain += 0.07f;
  }
  return loop.take();
}

// Four bars of four beats, which must match the 16 beats given to Loop.
std::vector<float> menuMusic() {
  struct Bar {
    float bass;
    float chord[4];
  };
  const Bar bars[] = {{36, {60, 64, 67, 71}},
                      {33, {57, 60, 64, 67}},
                      {41, {57, 60, 64, 65}},
                      {43, {55, 59, 62, 67}}};
  // Plain indexes into the four chord notes, so each value must stay within 0 to 3.
  const int arpSteps[] = {0, 2, 1, 3, 2, 1, 3, 2};
  Loop loop(90.0f, 16);
  const float beat = loop.beat();

  for (int b = 0; b < 4; ++b) {
    const Bar& bar = bars[b];
    const float start = 4.0f * static_cast<float>(b);
    // Slow pads whose long release overlaps the next chord, so changes blur rather than cut.
    for (float midi : bar.chord) {
      // Two copies slightly apart in pitch beat slowly against each other: around note 60 they
      // differ by about 1.6 Hz.
      for (float detune : {0.997f, 1.003f}) {
        loop.add(render(Tone{.wave = Wave::Triangle,
                             .hz = noteHz(midi) * detune,
                             .held = beat * 4.0f,
                             .env = Adsr{0.8f, 0.5f, 0.7f, 1.2f}}),
                 start, 0.07f);
      }
    }
    // The 0.5 s release lasts 0.75 beat, so the first bass note, held for 2.3 beats, is still
    // fading when the second enters at 2.5.
    const Adsr bassEnv{0.05f, 0.5f, 0.6f, 0.5f};
    loop.add(render(Tone{.hz = noteHz(bar.bass), .held = beat * 2.3f, .env = bassEnv}), start,
             0.35f);
    loop.add(render(Tone{.hz = noteHz(bar.bass), .held = beat * 1.2f, .env = bassEnv}),
             start + 2.5f, 0.25f);
    // A music-box arpeggio an octave above the pad.
    for (int i = 0; i < 8; ++i) {
      const float hz = noteHz(bar.chord[arpSteps[i]] + 12.0f);
      const float at = start + 0.5f * static_cast<float>(i);
      // Decays to nothing over 0.9 s while notes start every 0.33 s, so neighbours ring together.
      // The quieter triangle an octave up dies sooner, leaving its brightness at the front of the
      // note.
      loop.add(render(Tone{.hz = hz, .held = 0.9f, .env = Adsr{0.003f, 0.897f, 0.0f, 0.05f}}), at,
               0.12f);
      loop.add(render(Tone{.wave = Wave::Triangle,
                           .hz = hz * 2.0f,
                           .held = 0.3f,
                           .env = Adsr{0.003f, 0.297f, 0.0f, 0.02f}}),
               at, 0.03f);
    }
    for (int q = 0; q < 4; ++q) {
      loop.add(hat(), start + static_cast<float>(q) + 0.5f, 0.06f);
    }
  }
  return loop.take();
}

}  // namespace vx::clips
