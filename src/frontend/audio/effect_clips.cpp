// The one-shot effects. Each is a few layered tones and noise bursts; the catalogue sets the level.
#include "frontend/audio/effect_clips.h"

#include "frontend/audio/synth.h"

namespace vx::clips {

namespace {

using synth::Adsr;
using synth::mixInto;
using synth::NoiseBurst;
using synth::noteHz;
using synth::render;
using synth::Tone;
using synth::Wave;

// A note that is struck and fades to nothing over `decay`.
Tone struck(Wave wave, float hz, float decay) {
  // The hold spans the attack and the whole decay, and the sustain level is 0, so the release
  // begins from silence: a decay of 0.25 gives 0.252 s held.
  return Tone{
      .wave = wave, .hz = hz, .held = decay + 0.002f, .env = Adsr{0.002f, decay, 0.0f, 0.01f}};
}

// A struck sine plus the inharmonic partials that make it ring like metal.
void bell(std::vector<float>& out, float midi, float at, float decay, float gain) {
  // The partials sit at 2.76 and 5.4 times the note, off its whole-number harmonics, and the
  // higher one is both quieter and shorter. Note 88, about 1319 Hz, adds roughly 3640 and 7120 Hz;
  // a 0.25 s decay becomes 0.1 and 0.05 s for them.
  const float hz = noteHz(midi);
  mixInto(out, render(struck(Wave::Sine, hz, decay)), at, gain);
  mixInto(out, render(struck(Wave::Sine, hz * 2.76f, decay * 0.4f)), at, gain * 0.3f);
  mixInto(out, render(struck(Wave::Sine, hz * 5.4f, decay * 0.2f)), at, gain * 0.12f);
}

// Two slightly detuned filtered saws and a sub octave: a small brass section.
void brass(std::vector<float>& out, float midi, float at, float held, float gain, float vibrato) {
  const float hz = noteHz(midi);
  // Attack and decay take 0.105 s together, so a note held for 0.09 s is released before it
  // settles at the 0.7 sustain level.
  const Adsr env{0.025f, 0.08f, 0.7f, 0.12f};
  // The second saw is 0.4 percent sharp and beats against the first: at note 67, about 392 Hz,
  // some 1.6 times a second.
  for (float detune : {1.0f, 1.004f}) {
    mixInto(out,
            render(Tone{.wave = Wave::Saw,
                        .hz = hz * detune,
                        .held = held,
                        .env = env,
                        .vibratoHz = 5.5f,
                        .vibratoDepth = vibrato,
                        .cutoffHz = 2400.0f}),
            at, gain);
  }
  // The sub octave is given no vibrato, so the bottom holds steady while the saws waver.
  mixInto(out, render(Tone{.hz = hz * 0.5f, .held = held, .env = env}), at, gain * 0.4f);
}

}  // namespace

// Three bells 0.05 s apart climb a fifth and then a fourth, ending an octave above the first. Each
// outlasts the gap, so they ring together, and the last is the loudest and longest.
std::vector<float> star() {
  std::vector<float> out;
  bell(out, 88.0f, 0.0f, 0.25f, 0.6f);
  bell(out, 95.0f, 0.05f, 0.3f, 0.7f);
  bell(out, 100.0f, 0.1f, 0.4f, 0.9f);
  return out;
}

std::vector<float> closeCall() {
  std::vector<float> out;
  // The band opens as the obstacle passes, swelling and then falling away.
  mixInto(out,
          render(NoiseBurst{.held = 0.45f,
                            .env = Adsr{0.28f, 0.17f, 0.0f, 0.1f},
                            .cutoffHz = 500.0f,
                            .endCutoffHz = 4000.0f,
                            .seed = 11}),
          0.0f, 1.0f);
  // A thin hiss at a quarter of the gain. It starts 0.05 s late and peaks at 0.35 s, just after
  // the main band's 0.28 s, and both have faded by 0.45 s.
  mixInto(out,
          render(NoiseBurst{.held = 0.4f,
                            .env = Adsr{0.3f, 0.1f, 0.0f, 0.1f},
                            .cutoffHz = 3000.0f,
                            .highPass = true,
                            .seed = 12}),
          0.05f, 0.25f);
  return out;
}

std::vector<float> missile() {
  std::vector<float> out;
  mixInto(out,
          render(NoiseBurst{.held = 0.6f,
                            .env = Adsr{0.01f, 0.59f, 0.0f, 0.05f},
                            .cutoffHz = 6000.0f,
                            .endCutoffHz = 700.0f,
                            .seed = 21}),
          0.0f, 1.0f);
  mixInto(out,
          render(Tone{.wave = Wave::Saw,
                      .hz = 1100.0f,
                      .endHz = 160.0f,
                      .held = 0.5f,
                      .env = Adsr{0.005f, 0.1f, 0.6f, 0.12f},
                      .cutoffHz = 3500.0f}),
          0.0f, 0.45f);
  mixInto(
      out,
      render(Tone{
          .hz = 110.0f, .endHz = 50.0f, .held = 0.15f, .env = Adsr{0.002f, 0.15f, 0.0f, 0.02f}}),
      0.0f, 0.6f);
  return out;
}

// Two notes a fifth apart, the second entering at 0.13 s while the first, with its 0.35 s decay,
// still sounds.
std::vector<float> notification() {
  std::vector<float> out;
  for (auto [midi, at] : {std::pair{81.0f, 0.0f}, std::pair{88.0f, 0.13f}}) {
    mixInto(out, render(struck(Wave::Sine, noteHz(midi), 0.35f)), at, 1.0f);
    mixInto(out, render(struck(Wave::Triangle, noteHz(midi) * 2.0f, 0.12f)), at, 0.2f);
  }
  return out;
}

// Two drones a fifth apart, 110 and 165 Hz. Their vibratos run at 7 and 5.3 Hz, so the wobbles
// slip against each other about 1.7 times a second instead of moving as one.
std::vector<float> magnet() {
  std::vector<float> out;
  mixInto(out,
          render(Tone{.wave = Wave::Triangle,
                      .hz = 110.0f,
                      .held = 0.85f,
                      .env = Adsr{0.06f, 0.15f, 0.75f, 0.2f},
                      .vibratoHz = 7.0f,
                      .vibratoDepth = 0.035f}),
          0.0f, 1.0f);
  mixInto(out,
          render(Tone{.wave = Wave::Saw,
                      .hz = 165.0f,
                      .held = 0.85f,
                      .env = Adsr{0.1f, 0.15f, 0.7f, 0.2f},
                      .vibratoHz = 5.3f,
                      .vibratoDepth = 0.05f,
                      .cutoffHz = 700.0f}),
          0.0f, 0.35f);
  return out;
}

// Both layers fall by the same factor of 8, three octaves, over the same 0.7 s, so the second
// stays an octave below the first; changing one glide alone would pull them apart.
std::vector<float> slowDown() {
  std::vector<float> out;
  const Adsr env{0.01f, 0.1f, 0.8f, 0.12f};
  mixInto(out,
          render(Tone{.wave = Wave::Square,
                      .hz = 880.0f,
                      .endHz = 110.0f,
                      .held = 0.7f,
                      .env = env,
                      .cutoffHz = 2200.0f}),
          0.0f, 0.5f);
  mixInto(out, render(Tone{.hz = 440.0f, .endHz = 55.0f, .held = 0.7f, .env = env}), 0.0f, 0.6f);
  return out;
}

std::vector<float> hyper() {
  std::vector<float> out;
  // Shared by the two tones, which also rise by the same factor, about 12.6, over the same hold
  // and so stay an octave apart.
  const Adsr env{0.02f, 0.1f, 0.85f, 0.15f};
  mixInto(out,
          render(Tone{.wave = Wave::Saw,
                      .hz = 140.0f,
                      .endHz = 1760.0f,
                      .held = 0.75f,
                      .env = env,
                      .vibratoHz = 11.0f,
                      .vibratoDepth = 0.015f,
                      .cutoffHz = 5000.0f}),
          0.0f, 0.5f);
  mixInto(out, render(Tone{.hz = 280.0f, .endHz = 3520.0f, .held = 0.75f, .env = env}), 0.0f,
          0.35f);
  mixInto(out,
          render(NoiseBurst{.held = 0.75f,
                            .env = Adsr{0.3f, 0.3f, 0.4f, 0.15f},
                            .cutoffHz = 1000.0f,
                            .endCutoffHz = 8000.0f,
                            .seed = 31}),
          0.0f, 0.25f);
  return out;
}

// Both tones drop twelvefold in 0.16 s, an octave apart, which is heard as a zap rather than a
// falling note. With the release the clip lasts about 0.22 s.
std::vector<float> rocket() {
  std::vector<float> out;
  const Adsr env{0.002f, 0.04f, 0.6f, 0.06f};
  mixInto(out,
          render(Tone{.wave = Wave::Square,
                      .hz = 2400.0f,
                      .endHz = 200.0f,
                      .held = 0.16f,
                      .env = env,
                      .cutoffHz = 6000.0f}),
          0.0f, 0.5f);
  mixInto(out,
          render(Tone{.wave = Wave::Saw,
                      .hz = 1200.0f,
                      .endHz = 100.0f,
                      .held = 0.16f,
                      .env = env,
                      .cutoffHz = 4000.0f}),
          0.0f, 0.35f);
  return out;
}

std::vector<float> fireScore() {
  std::vector<float> out;
  // A pentatonic run over two octaves, getting louder as it climbs.
  const float notes[] = {84.0f, 86.0f, 88.0f, 91.0f, 93.0f, 96.0f, 98.0f, 100.0f};
  float at = 0.0f;
  float gain = 0.45f;
  // Notes enter every 0.055 s and decay over 0.22 s, so about four ring at once. The gain climbs
  // from 0.45 to 0.87 on the eighth note, which enters at 0.385 s.
  for (float midi : notes) {
    bell(out, midi, at, 0.22f, gain);
    at += 0.055f;
    gain += 0.06f;
  }
  mixInto(out,
          render(NoiseBurst{.held = 0.5f,
                            .env = Adsr{0.05f, 0.45f, 0.0f, 0.05f},
                            .cutoffHz = 9000.0f,
                            .highPass = true,
                            .seed = 41}),
          0.0f, 0.06f);
  return out;
}

std::vector<float> impactLaser() {
  std::vector<float> out;
  mixInto(out,
          render(NoiseBurst{.held = 0.11f,
                            .env = Adsr{0.002f, 0.108f, 0.0f, 0.02f},
                            .cutoffHz = 2500.0f,
                            .highPass = true,
                            .seed = 51}),
          0.0f, 0.8f);
  mixInto(out,
          render(Tone{.wave = Wave::Square,
                      .hz = 1500.0f,
                      .endHz = 500.0f,
                      .held = 0.08f,
                      .env = Adsr{0.001f, 0.079f, 0.0f, 0.01f},
                      .cutoffHz = 6000.0f}),
          0.0f, 0.3f);
  return out;
}

std::vector<float> impactEnvironment() {
  std::vector<float> out;
  mixInto(
      out,
      render(Tone{
          .hz = 150.0f, .endHz = 40.0f, .held = 0.28f, .env = Adsr{0.003f, 0.277f, 0.0f, 0.02f}}),
      0.0f, 1.0f);
  // The gain above 1 lifts noise that its low filter has weakened; the catalogue sets the final
  // level after mixing.
  mixInto(out,
          render(NoiseBurst{.held = 0.07f,
                            .env = Adsr{0.001f, 0.069f, 0.0f, 0.01f},
                            .cutoffHz = 1200.0f,
                            .endCutoffHz = 200.0f,
                            .seed = 61}),
          0.0f, 1.5f);
  return out;
}

std::vector<float> unused() { return render(struck(Wave::Sine, 1320.0f, 0.05f)); }

std::vector<float> powerUp() {
  std::vector<float> out;
  const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f, 88.0f};
  float at = 0.0f;
  // Taken by reference because the last note is found by its address; a copy would never equal
  // &notes[4], and the final note would lose its long hold and vibrato.
  for (const float& midi : notes) {
    const bool last = &midi == &notes[4];
    const Tone tone{.wave = Wave::Square,
                    .hz = noteHz(midi),
                    .held = last ? 0.22f : 0.06f,
                    .env = Adsr{0.003f, 0.04f, 0.5f, last ? 0.15f : 0.05f},
                    .vibratoHz = 6.0f,
                    .vibratoDepth = last ? 0.01f : 0.0f,
                    .cutoffHz = 3500.0f};
    mixInto(out, render(tone), at, 0.35f);
    // A sine copy an octave lower fills out the square. Copying the finished tone keeps hold,
    // envelope and vibrato the same for both.
    Tone under = tone;
    under.wave = Wave::Sine;
    under.hz *= 0.5f;
    mixInto(out, render(under), at, 0.3f);
    at += 0.065f;
  }
  return out;
}

std::vector<float> highScore() {
  std::vector<float> out;
  brass(out, 67.0f, 0.0f, 0.09f, 0.5f, 0.0f);
  brass(out, 67.0f, 0.12f, 0.09f, 0.5f, 0.0f);
  brass(out, 67.0f, 0.24f, 0.09f, 0.5f, 0.0f);
  brass(out, 72.0f, 0.36f, 0.3f, 0.55f, 0.0f);
  brass(out, 67.0f, 0.7f, 0.1f, 0.5f, 0.0f);
  // The closing chord, with a little vibrato to let it sing.
  brass(out, 72.0f, 0.84f, 0.6f, 0.6f, 0.006f);
  brass(out, 76.0f, 0.84f, 0.6f, 0.4f, 0.006f);
  brass(out, 79.0f, 0.84f, 0.6f, 0.35f, 0.006f);
  return out;
}

std::vector<float> massDestruction() {
  std::vector<float> out;
  // Six notes of a major chord over two octaves, each a pair of saws about 0.7 percent apart. A
  // pair beats faster the higher it lies, near 0.5 Hz at note 36 and 1.8 Hz at note 60, so the
  // twelve voices don't pulse as one.
  for (float midi : {36.0f, 43.0f, 48.0f, 52.0f, 55.0f, 60.0f}) {
    for (float detune : {0.9965f, 1.0035f}) {
      mixInto(out,
              render(Tone{.wave = Wave::Saw,
                          .hz = noteHz(midi) * detune,
                          .held = 1.0f,
                          .env = Adsr{0.02f, 0.4f, 0.55f, 0.9f},
                          .cutoffHz = 1600.0f}),
              0.0f, 0.3f);
    }
  }
  // The noise is gone by 1.3 s, while the saws' 0.9 s release carries the chord on to 1.9 s.
  mixInto(out,
          render(NoiseBurst{.held = 1.2f,
                            .env = Adsr{0.005f, 1.195f, 0.0f, 0.1f},
                            .cutoffHz = 1500.0f,
                            .endCutoffHz = 120.0f,
                            .seed = 71}),
          0.0f, 1.2f);
  mixInto(out,
          render(Tone{
              .hz = 120.0f, .endHz = 35.0f, .held = 0.5f, .env = Adsr{0.002f, 0.5f, 0.0f, 0.02f}}),
          0.0f, 0.8f);
  return out;
}

std::vector<float> maxHit() {
  std::vector<float> out;
  mixInto(
      out,
      render(Tone{
          .hz = 180.0f, .endHz = 45.0f, .held = 0.16f, .env = Adsr{0.001f, 0.16f, 0.0f, 0.02f}}),
      0.0f, 1.0f);
  mixInto(out,
          render(NoiseBurst{.held = 0.05f,
                            .env = Adsr{0.001f, 0.049f, 0.0f, 0.01f},
                            .cutoffHz = 3000.0f,
                            .highPass = true,
                            .seed = 81}),
          0.0f, 0.5f);
  // The bells wait 0.06 s, by which time the click has ended, so the punch lands first and they
  // ring out of it.
  bell(out, 91.0f, 0.06f, 0.5f, 0.5f);
  bell(out, 96.0f, 0.06f, 0.55f, 0.4f);
  return out;
}

std::vector<float> noMissile() {
  std::vector<float> out;
  const Adsr env{0.005f, 0.03f, 0.85f, 0.04f};
  // Two equal buzzes. Each lasts 0.19 s with its release, which leaves 0.05 s of silence before
  // the second at 0.24 s.
  for (float at : {0.0f, 0.24f}) {
    mixInto(out,
            render(Tone{
                .wave = Wave::Square, .hz = 98.0f, .held = 0.15f, .env = env, .cutoffHz = 1100.0f}),
            at, 0.5f);
    mixInto(out,
            render(Tone{.wave = Wave::Saw,
                        .hz = 98.0f * 1.012f,
                        .held = 0.15f,
                        .env = env,
                        .cutoffHz = 900.0f}),
            at, 0.4f);
    mixInto(out, render(Tone{.hz = 49.0f, .held = 0.15f, .env = env}), at, 0.4f);
  }
  return out;
}

std::vector<float> cooldown() {
  std::vector<float> out;
  const Adsr env{0.003f, 0.02f, 0.8f, 0.02f};
  float at = 0.0f;
  // The beeps alternate by a fourth, like an alarm. Each lasts 0.11 s with its release against a
  // 0.14 s step, so short gaps keep them apart.
  for (float midi : {88.0f, 83.0f, 88.0f, 83.0f}) {
    const Tone beep{
        .wave = Wave::Square, .hz = noteHz(midi), .held = 0.09f, .env = env, .cutoffHz = 5000.0f};
    mixInto(out, render(beep), at, 0.4f);
    Tone pure = beep;
    pure.wave = Wave::Sine;
    mixInto(out, render(pure), at, 0.3f);
    at += 0.14f;
  }
  return out;
}

std::vector<float> explosion() {
  std::vector<float> out;
  // The blast darkens as it fades, over a rumble that outlasts it.
  mixInto(out,
          render(NoiseBurst{.held = 1.3f,
                            .env = Adsr{0.003f, 1.297f, 0.0f, 0.1f},
                            .cutoffHz = 5000.0f,
                            .endCutoffHz = 180.0f,
                            .seed = 91}),
          0.0f, 1.0f);
  // So low a filter removes most of the noise, hence the gain of 3. This layer is held 0.2 s
  // longer than the blast.
  mixInto(out,
          render(NoiseBurst{
              .held = 1.5f, .env = Adsr{0.02f, 1.48f, 0.0f, 0.1f}, .cutoffHz = 250.0f, .seed = 92}),
          0.0f, 3.0f);
  mixInto(out,
          render(Tone{
              .hz = 70.0f, .endHz = 32.0f, .held = 1.0f, .env = Adsr{0.005f, 0.995f, 0.0f, 0.05f}}),
          0.0f, 0.7f);
  return out;
}

std::vector<float> endGame() {
  std::vector<float> out;
  struct Step {
    float midi, at, held;
    bool last;
  };
  // Falling semitones, the last one held with a sagging, wavering pitch.
  for (const Step& s : {Step{67.0f, 0.0f, 0.36f, false}, Step{66.0f, 0.45f, 0.36f, false},
                        Step{65.0f, 0.9f, 0.36f, false}, Step{64.0f, 1.35f, 0.75f, true}}) {
    // The first three steps last 0.36 s plus 0.2 s of release against 0.45 s between starts, so
    // the notes join. Only the last glides, down 3 percent or about half a semitone, from some 330
    // to 320 Hz; for the others endHz equals hz.
    const bool last = s.last;
    const float hz = noteHz(s.midi);
    const Tone voice{.wave = Wave::Saw,
                     .hz = hz,
                     .endHz = last ? hz * 0.97f : hz,
                     .held = s.held,
                     .env = Adsr{0.03f, 0.1f, 0.75f, 0.2f},
                     .vibratoHz = 5.0f,
                     .vibratoDepth = last ? 0.015f : 0.0f,
                     .cutoffHz = 1400.0f};
    mixInto(out, render(voice), s.at, 0.4f);
    // Copied with the glide and vibrato already set, so both voices sag and waver together.
    Tone body = voice;
    body.wave = Wave::Triangle;
    body.cutoffHz = 0.0f;
    mixInto(out, render(body), s.at, 0.5f);
  }
  return out;
}

// Three layers begin at the same instant: a 4 ms noise tick, an 8 ms chirp, and a 45 ms tone that
// gives the click its body. The whole clip is over in about 0.05 s.
std::vector<float> click() {
  std::vector<float> out;
  mixInto(out,
          render(Tone{.hz = 2200.0f,
                      .endHz = 1400.0f,
                      .held = 0.008f,
                      .env = Adsr{0.0005f, 0.0075f, 0.0f, 0.004f}}),
          0.0f, 0.6f);
  mixInto(out,
          render(Tone{.hz = 620.0f, .held = 0.045f, .env = Adsr{0.001f, 0.044f, 0.0f, 0.005f}}),
          0.0f, 0.5f);
  mixInto(out,
          render(NoiseBurst{.held = 0.004f,
                            .env = Adsr{0.0003f, 0.0037f, 0.0f, 0.002f},
                            .cutoffHz = 6000.0f,
                            .highPass = true,
                            .seed = 101}),
          0.0f, 0.4f);
  return out;
}

}  // namespace vx::clips
