// The small pictures, drawn in code, that stand for what a run counts: stars, destruction,
// kryptonites and the best hit, and the tick of a met objective. The HUD's counters, the
// level-cleared panel and the objectives wear the same ones.
#pragma once

#include <memory>

#include "platform/render_attributes.h"
#include "platform/texture.h"

namespace game {

inline const vx::Color kHitColour = vx::Color::fromBytes(200, 210, 235);
inline const vx::Color kTickGreen = vx::Color::fromBytes(90, 235, 120);

std::shared_ptr<vx::Texture> tickPicture();
std::shared_ptr<vx::Texture> starPicture();
std::shared_ptr<vx::Texture> blastPicture();
std::shared_ptr<vx::Texture> kryptonitePicture();
std::shared_ptr<vx::Texture> hitPicture();

}  // namespace game
