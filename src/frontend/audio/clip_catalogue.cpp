// The name table of the clips: which recipe makes each, how loud it ends up and whether it loops.
#include "frontend/audio/clip_catalogue.h"

#include "frontend/audio/effect_clips.h"
#include "frontend/audio/music_loops.h"
#include "frontend/audio/synth.h"

namespace vx {

namespace {

struct Entry {
  std::string_view name;
  std::vector<float> (*make)();
  float peak;  // effects sit a little under full scale; the music leaves them room on top
  bool loop;
};

// clipNames gives the names in this order, so the effects must stay ahead of the two loops to keep
// the order its header states. Names must be unique, since synthesizeClip takes the first match.
const Entry kEntries[] = {
    {"star", clips::star, 0.9f, false},
    {"close_call", clips::closeCall, 0.85f, false},
    {"missile", clips::missile, 0.9f, false},
    {"notification", clips::notification, 0.85f, false},
    {"magnet", clips::magnet, 0.85f, false},
    {"slow_down", clips::slowDown, 0.85f, false},
    {"hyper", clips::hyper, 0.85f, false},
    {"rocket", clips::rocket, 0.85f, false},
    {"fire_score", clips::fireScore, 0.85f, false},
    {"impact_laser", clips::impactLaser, 0.8f, false},
    {"impact_environment", clips::impactEnvironment, 0.9f, false},
    {"unused", clips::unused, 0.7f, false},
    {"power_up", clips::powerUp, 0.85f, false},
    {"high_score", clips::highScore, 0.9f, false},
    {"mass_destruction", clips::massDestruction, 0.92f, false},
    {"max_hit", clips::maxHit, 0.92f, false},
    {"no_missile", clips::noMissile, 0.85f, false},
    {"cooldown", clips::cooldown, 0.8f, false},
    {"explosion", clips::explosion, 0.92f, false},
    {"end_game", clips::endGame, 0.85f, false},
    {"click", clips::click, 0.7f, false},
    {"music_game", clips::gameMusic, 0.8f, true},
    {"music_menu", clips::menuMusic, 0.75f, true},
};

}  // namespace

// A linear search that renders the clip anew on each call. An unknown name falls out of the loop
// with the sample rate set and no samples.
PcmClip synthesizeClip(std::string_view name) {
  PcmClip clip;
  clip.sampleRate = synth::kRate;
  for (const Entry& entry : kEntries) {
    if (entry.name != name) continue;
    clip.samples = entry.make();
    // Comes after all the layers are mixed, so the gains inside a recipe only balance its layers
    // and may exceed 1.
    synth::normalise(clip.samples, entry.peak);
    clip.loop = entry.loop;
    break;
  }
  return clip;
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid; the views point at the table's string literals.
const std::vector<std::string_view>& clipNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Entry& entry : kEntries) out.push_back(entry.name);
    return out;
  }();
  return names;
}

}  // namespace vx
