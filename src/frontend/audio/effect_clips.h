// Recipes of the game's one-shot sound effects, each rendered at the synthesis rate before
// levelling.
#pragma once

#include <vector>

namespace vx::clips {

std::vector<float> star();
std::vector<float> closeCall();
std::vector<float> missile();
std::vector<float> notification();
std::vector<float> magnet();
std::vector<float> slowDown();
std::vector<float> hyper();
std::vector<float> rocket();
std::vector<float> fireScore();
std::vector<float> impactLaser();
std::vector<float> impactEnvironment();
std::vector<float> unused();
std::vector<float> powerUp();
std::vector<float> highScore();
std::vector<float> massDestruction();
std::vector<float> maxHit();
std::vector<float> noMissile();
std::vector<float> cooldown();
std::vector<float> explosion();
std::vector<float> endGame();
std::vector<float> click();

}  // namespace vx::clips
