/*
 * When a star enters the trigger, its travel and spin are sped up and it is pulled toward the ship
 * in a single jump.
 */
#include "core/magnet_script.h"

#include "core/peer_components.h"
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kPulledTravelSpeed = 100;
constexpr float kPulledSpinSpeed = 400;
constexpr float kAboveShip = 10;
constexpr float kLongestPull = 250;
}  // namespace

void magnetScript::start() { players = world().findWithTag("Player"); }

void magnetScript::onTriggerEnter(vx::Collider& other) {
  vx::Object& star = other.object();
  if (!star.compareTag("Star")) return;
  vx::Component* travel = peers::named(star, "MoveLifeRotate");
  vx::Component* spin = peers::named(star, "Rotation");
  // Both components and the ship are checked before anything changes, so a star is never left half
  // altered.
  if (!travel || !spin || !players) return;
  peers::set(travel, "speed", vx::Value{kPulledTravelSpeed});
  peers::set(spin, "speed", vx::Value{kPulledSpinSpeed});
  const vx::Vec3 ship = players->transform().position();
  const vx::Vec3 at = star.transform().position();
  // The star is first set 10 above the ship's height, then moved up to 250 units. From 100 ahead
  // it lands on the ship; from 300 it stops about 50 short.
  star.transform().setPosition(
      vx::moveTowards({at.x, ship.y + kAboveShip, at.z}, ship, kLongestPull));
}

void magnetScript::describe(vx::TypeBuilder<magnetScript>& t) {
  t.name("magnetScript")
      .field("players", &magnetScript::players)
      .field("k", &magnetScript::k)
      .field("IsStarted", &magnetScript::IsStarted);
}

}  // namespace game
