// The vocabulary the track's templates are built with: looks sized in world units whatever the
// holder's scale, glows, bodies, close-call zones, health-scaled enemies and enemy rockets.
#pragma once

#include <cstdint>

#include "platform/math.h"
#include "platform/render_attributes.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace game::track {

inline constexpr float kTrackY = -300;

vx::MeshRenderer& dress(vx::Object& object, const char* mesh, vx::Color color, vx::Color glow,
                        vx::Shading shading = vx::Shading::Lit);
// A visible part of `parent` that is `size` units across in the world, whatever the parent's
// own scale.
vx::Object& part(vx::World& world, vx::Object& parent, const char* name, float size,
                 const char* mesh, vx::Color color, vx::Color glow,
                 vx::Shading shading = vx::Shading::Lit);
// A camera-facing glow `size` units across in the world, riding with `parent`.
vx::Object& halo(vx::World& world, vx::Object& parent, const char* name, float size,
                 vx::Color colour, const char* sprite = "glow");
void solidBall(vx::Object& object, float worldRadius);
// A slightly wider trigger that rides with an enemy, so a near miss is worth something.
void closeCall(vx::World& world, vx::Object& enemy, float bodySize);
// An enemy whose root is scaled by its health, with its look and body under it.
vx::Object& toughThing(vx::Object& object, std::int32_t health, float bodySize);
// An enemy rocket: a glowing capsule down the track at `speed` that bursts into `explosion`.
void enemyRocket(vx::World& world, vx::Object& shot, vx::Object& explosion, float speed);

}  // namespace game::track
