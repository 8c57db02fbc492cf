// Recipes of the two music loops: a driving one for the run and a calm one for the menus. Both are
// whole bars long and wrap seamlessly.
#pragma once

#include <vector>

namespace vx::clips {

std::vector<float> gameMusic();
std::vector<float> menuMusic();

}  // namespace vx::clips
