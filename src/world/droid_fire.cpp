/*
 * start() takes the boss or the droid role from isBossDroid, settles Health and launches the
 * matching endless firing routine. Solid contacts and missile triggers both lead to struckBy(),
 * which takes health, reports the score, refreshes the bar and then decides whether the boss or
 * droid falls. Score and level progress go to a UIManager looked up at each use, and are skipped
 * if there is none. maxHealth is fixed in start() and is the measure for the bar and the boss's
 * damage effects.
 */
#include "world/droid_fire.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/missile_contact.h"
#include "core/player.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"
#include "world/boss_fire_pattern.h"
#include "world/boss_health.h"
#include "world/damage_stages.h"
#include "world/droid_damage.h"

namespace game {

namespace {
constexpr float kBossDiesBelow = 9;
// Strictly below: a droid left at exactly 5 stands, and one more laser hit brings it to 0.
constexpr float kDroidDiesBelow = 5;
constexpr float kDroidHealthCap = 100;
constexpr std::size_t kDeathEffect = 0;
constexpr double kBossFirePause = 0.75;
constexpr float kDroidFiresBeyond = 350;  // nearer than this a droid holds its fire
constexpr double kDroidFirePause = 1.5;
}  // namespace

void DroidFire::start() {
  if (isBossDroid) {
    startRoutine(BossKiGolian(), "BossKiGolian");
    Health = bossHealthFor(read(world().settings(), keys::Passed_Levels));
  } else {
    UpdateHealth();
    startRoutine(GolianMaar(), "GolianMaar");
  }
  // Taken only after either branch has settled Health; earlier, it would hold the template's
  // value.
  maxHealth = Health;
}

// A droid gets tougher with every environment change of the run, up to 100. The template's
// health is the base: the first droids of a run go down to a single missile.
void DroidFire::UpdateHealth() {
  const vx::Object* spawner = world().findWithTag("GameController");
  const GameController* controller = spawner ? spawner->get<GameController>() : nullptr;
  if (!controller) return;
  // Health is multiplied in place, so a second call would scale it again. A base of 30 with
  // MaxPlayed at 4 gives 120, cut to 100.
  Health = std::min(kDroidHealthCap, static_cast<float>(controller->MaxPlayed) * Health);
}

void DroidFire::SehatTabdeelKero() {
  // A maxHealth of 0 empties the bar instead of dividing by zero.
  if (tasveer) tasveer->fillAmount = maxHealth > 0 ? Health / maxHealth : 0;
}

void DroidFire::onCollisionEnter(vx::Collider& other) { struckBy(other.object()); }

// The ship's missiles touch as triggers; to a droid they strike like anything solid.
void DroidFire::onTriggerEnter(vx::Collider& other) {
  if (other.object().compareTag("Missile")) struckBy(other.object());
}

void DroidFire::struckBy(vx::Object& other) {
  // Several hits can land in the step that finishes a droid: it goes down once.
  if (object().destroyRequested()) return;
  if (const std::optional<DroidHit> hit = droidHitBy(other.tag())) {
    Health -= hit->damage;
    updateScoreOnBulletHit(hit->reported);
    // A projectile bursts on the hull rather than flying on through it.
    if (const auto* missile = other.get<MissileContact>(); missile && missile->Explosion) {
      world().instantiate(*missile->Explosion, other.transform().position(),
                          vx::identityRotation());
    }
    world().destroy(other);
  }
  // This and the life test below also run for contacts that droidHitBy() does not know, which take
  // no health.
  SehatTabdeelKero();
  if (isBossDroid) {
    bossStruck();
  } else if (Health < kDroidDiesBelow) {
    UpdateKillScore();
    DroidKChallangeKoSamajhneyWala();
    world().destroy(object());
  }
}

void DroidFire::bossStruck() {
  // From 200, nineteen missiles leave 10, which is not below 9; the twentieth finishes the boss.
  if (Health < kBossDiesBelow) {
    bossDestroyed();
    return;
  }
  // A boss at 95 of 200 lights entry 4, and at 45 entry 1. Nothing here switches an effect off, so
  // earlier ones stay lit.
  if (const std::optional<std::size_t> stage = damageStageFor(Health, maxHealth)) switchOn(*stage);
}

void DroidFire::bossDestroyed() {
  switchOn(kDeathEffect);
  if (auto* manager = world().findObjectOfType<UIManager>()) manager->ClearLevel();
  world().destroy(object());
  auto* controller = world().findObjectOfType<GameController>();
  if (controller) controller->BossKJaneKiKhushi();
  std::vector<vx::Ref<vx::Object>> rockets;
  for (vx::Object* rocket : world().findAllWithTag("RocketEnemy")) rockets.emplace_back(rocket);
  // The clean-up runs on another component because this object has just been asked to go. With
  // neither host present, the rockets are left alone.
  vx::Component* host = controller;
  if (!host) host = world().findObjectOfType<UIManager>();
  if (host) host->startRoutine(SubkoTabahKero(world(), std::move(rockets)), "SubkoTabahKero");
}

// The list is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first pause.
vx::Routine DroidFire::SubkoTabahKero(vx::World& world, std::vector<vx::Ref<vx::Object>> Rockets) {
  for (const vx::Ref<vx::Object>& rocket : Rockets) {
    // A rocket may have gone by itself in the frames between, and its reference then gives null.
    if (vx::Object* live = rocket.get()) world.destroy(*live);
    co_await vx::NextFrame{};
  }
}

void DroidFire::switchOn(std::size_t effect) {
  if (effect < Fires.size() && Fires[effect]) Fires[effect]->setActive(true);
}

void DroidFire::UpdateKillScore() {
  std::int32_t distance = 0;
  if (const vx::Object* ship = world().findWithTag("Player")) {
    // The fraction is cut off: a droid at 612.5 and a ship at 0 give 612. With no ship the
    // distance stays 0.
    distance = static_cast<std::int32_t>(transform().position().z - ship->transform().position().z);
  }
  if (auto* manager = world().findObjectOfType<UIManager>())
    manager->updateKillScore(distance, false);
}

void DroidFire::updateScoreOnBulletHit(std::int32_t score) {
  if (auto* manager = world().findObjectOfType<UIManager>()) manager->updateKillScore(score, false);
}

void DroidFire::DroidKChallangeKoSamajhneyWala() {
  if (auto* manager = world().findObjectOfType<UIManager>()) {
    manager->DroidShipDestroyed(read(world().settings(), keys::Level_Handler));
  }
}

bool DroidFire::shipDead() const {
  const Player* ship = world().findObjectOfType<Player>();
  // A missing ship counts as not dead, so firing goes on without one.
  return ship && ship->dead;
}

vx::Routine DroidFire::BossKiGolian() {
  for (;;) {
    // The boss keeps its arena clear of the asteroid belts, one a frame, dead ship or not.
    if (vx::Object* belt = world().findWithTag("PlanetMids")) world().destroy(*belt);
    if (shipDead()) {
      // Without this pause the loop would spin within one frame for as long as the ship is dead.
      co_await vx::NextFrame{};
      continue;
    }
    const BossShot shot = bossShotFor(world().random().range(0, kBossShotDraws));
    const vx::Ref<vx::Object>& made = shot.chasing ? PechaKernayWaliGoli : Laser;
    // An unset shot or muzzle costs just this shot; the pause below still follows.
    if (made && shot.muzzle < ts.size() && ts[shot.muzzle]) {
      world().instantiate(*made, ts[shot.muzzle]->transform().position(), transform().rotation());
    }
    co_await vx::WaitSeconds{kBossFirePause};
    co_await vx::NextFrame{};
  }
}

vx::Routine DroidFire::GolianMaar() {
  for (;;) {
    // Both conditions are tested before the pause, not after it, so a droid that passes at 351
    // still fires 1.5 seconds later.
    if (!shipDead() && transform().position().z > kDroidFiresBeyond) {
      co_await vx::WaitSeconds{kDroidFirePause};
      // Read after the pause, so the shot leaves from where the droid is now, at the fixed height
      // posy.
      const vx::Vec3 at = transform().position();
      if (Laser) world().instantiate(*Laser, {at.x, posy, at.z}, transform().rotation());
    }
    co_await vx::NextFrame{};
  }
}

void DroidFire::describe(vx::TypeBuilder<DroidFire>& t) {
  // maxHealth is not registered because start() derives it from Health.
  t.name("DroidFire")
      .field("Laser", &DroidFire::Laser)
      .field("posy", &DroidFire::posy)
      .field("Health", &DroidFire::Health)
      .field("tasveer", &DroidFire::tasveer)
      .field("ts", &DroidFire::ts)
      .field("PechaKernayWaliGoli", &DroidFire::PechaKernayWaliGoli)
      .field("isBossDroid", &DroidFire::isBossDroid)
      .field("Fires", &DroidFire::Fires)
      .op("SehatTabdeelKero", &DroidFire::SehatTabdeelKero)
      .op("DroidKChallangeKoSamajhneyWala", &DroidFire::DroidKChallangeKoSamajhneyWala)
      .op("BossKiGolian", &DroidFire::BossKiGolian)
      .op("GolianMaar", &DroidFire::GolianMaar);
}

}  // namespace game
