/*
 * Watches the ship's bomb count and, in the frame it drops, lists the tagged objects then present.
 * That frame and the ones after walk the list, noting where each object stands until it is gone,
 * then leave a burst at its last position. The build function makes the burst template and the
 * object that runs this.
 */
#include "content/bomb_bursts.h"

#include <utility>

#include "content/burst_look.h"
#include "content/short_lived.h"
#include "platform/object.h"
#include "platform/world.h"
#include "world/planet_destruction.h"

namespace game {

namespace {
constexpr float kBurstSize = 60;
constexpr int kBurstSparks = 28;
constexpr float kBurstSeconds = 1.2f;
}  // namespace

void BombBursts::start() {
  if (vx::Object* ship = world().findWithTag("Player")) ship_ = ship->get<Player>();
}

void BombBursts::catchWhatIsThere() {
  // The tags the bomb takes, looked at in the frame it goes off.
  for (const char* tag : {"Enemy", "Planets", "Droids", "RocketEnemy"}) {
    for (vx::Object* thing : world().findAllWithTag(tag)) {
      // Those already burst by themselves when they go.
      if (thing->get<PlanetDestruction>()) continue;
      caught_.push_back({vx::Ref<vx::Object>(*thing), thing->transform().position()});
    }
  }
}

void BombBursts::lateUpdate() {
  if (ship_ && signal_.wentOff(*ship_)) {
    catchWhatIsThere();
    // A new bomb restarts the time, so entries still held from an earlier one are followed for the
    // full span again.
    following_ = 0;
  }
  if (caught_.empty()) return;
  following_ += world().time().deltaTime;
  std::vector<Caught> left;
  for (Caught& entry : caught_) {
    vx::Object* thing = entry.thing.get();
    if (thing && !thing->destroyRequested()) {
      entry.lastSeen = thing->transform().position();
      // With followFor at 5, a thing still there after five seconds is dropped from the list
      // without a burst.
      if (following_ < followFor) left.push_back(entry);
      continue;
    }
    // With stillAhead at 30, a thing last seen at z 45 bursts and one at z 20 does not.
    if (Burst && entry.lastSeen.z > stillAhead) {
      world().instantiate(*Burst, entry.lastSeen, vx::identityRotation());
    }
  }
  caught_ = std::move(left);
}

void BombBursts::describe(vx::TypeBuilder<BombBursts>& t) {
  t.name("BombBursts")
      .field("Burst", &BombBursts::Burst)
      .field("stillAhead", &BombBursts::stillAhead)
      .field("followFor", &BombBursts::followFor);
}

void buildBombBursts(vx::World& world) {
  vx::Object& burst = world.createTemplate("BombBurst");
  burstLook(burst, vx::Color::fromBytes(255, 170, 60), kBurstSize, kBurstSparks, kBurstSeconds);
  burst.add<ShortLived>().seconds = kBurstSeconds;
  world.create("BombBursts").add<BombBursts>().Burst = burst;
}

}  // namespace game
