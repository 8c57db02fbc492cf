// The game's sound clips by name, all made in code: there are no audio files.
#pragma once

#include <string_view>
#include <vector>

#include "frontend/audio/pcm_clip.h"

namespace vx {

// Renders the clip called `name`; an unknown name gives an empty clip.
PcmClip synthesizeClip(std::string_view name);

// Every name synthesizeClip knows, effects first, then the music loops.
const std::vector<std::string_view>& clipNames();

}  // namespace vx
