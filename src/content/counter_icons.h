// The small pictures, drawn in code, that stand for what a run counts: stars, destruction,
// kryptonites and the best hit, and the tick of a met objective; and the other things the
// galaxies' objectives count (planets destroyed, pickups, bombs, droid ships, records beaten).
// The HUD's counters, the level-cleared panel and the objectives wear the same ones.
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
std::shared_ptr<vx::Texture> planetPicture();
std::shared_ptr<vx::Texture> darkMatterPicture();
std::shared_ptr<vx::Texture> magnetPicture();
std::shared_ptr<vx::Texture> hyperVelocityPicture();
std::shared_ptr<vx::Texture> shieldPicture();
std::shared_ptr<vx::Texture> bombPicture();
std::shared_ptr<vx::Texture> droidPicture();
std::shared_ptr<vx::Texture> starRecordPicture();
std::shared_ptr<vx::Texture> destructionRecordPicture();

}  // namespace game
