// The ship's weapons: the missile and laser loops that run while the ship lives (a revive begins
// them again), the triggers and the laser's cooling, and the kaboom bomb.
#include "core/peer_components.h"
#include "core/player.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {

namespace {
constexpr int kMissileSteps = 5;
constexpr int kLaserSteps = 3;
constexpr float kOverheated = 0.9f;
constexpr float kDeepHeat = 0.95f;
// Cooling per frame, not per second: fast while usable, slow once overheated.
constexpr float kCoolWhileUsable = 0.032f;
constexpr float kCoolWhenOverheated = 0.0028f;
constexpr float kCoolWhenDeeplyOverheated = 0.00175f;
constexpr float kBombDamageToBoss = 20;

std::vector<vx::Ref<vx::Object>> taggedNow(const vx::World& world, std::string_view tag) {
  std::vector<vx::Ref<vx::Object>> found;
  for (vx::Object* object : world.findAllWithTag(tag)) found.emplace_back(object);
  return found;
}

// The boss's hit points live in its droid controller.
vx::Component* bossHealthHolder(const vx::World& world) {
  vx::Object* boss = world.findWithTag("Boss");
  return boss ? peers::named(*boss, "DroidFire") : nullptr;
}

void countDestroyedDroid(const vx::World& world) {
  peers::call(peers::findNamed(world, "DroidFire"), "DroidKChallangeKoSamajhneyWala");
}
}  // namespace

void Player::FireMissele(bool Misseles) { isFiringMisseles = Misseles; }

void Player::isFiring(bool fireRockets) { isFiringRockets = fireRockets; }

void Player::CheckFiring() {
  const vx::Input& input = world().input();
  if (input.keyUp(vx::Key::LeftControl)) {
    isFiringMisseles = false;
  } else if (input.keyDown(vx::Key::LeftControl)) {
    isFiringMisseles = true;
  }
  if (input.keyUp(vx::Key::LeftAlt)) {
    isFiringRockets = false;
  } else if (input.keyDown(vx::Key::LeftAlt)) {
    isFiringRockets = true;
  }
}

void Player::CoolDownTimer() {
  if (CoolDown) CoolDown->fillAmount = isCool;
  if (isCool > 0 && isCool < kOverheated) {
    isCool -= kCoolWhileUsable;
  } else if (isCool >= kOverheated && isCool < kDeepHeat) {
    isCool -= kCoolWhenOverheated;
  } else if (isCool >= kDeepHeat) {
    isCool -= kCoolWhenDeeplyOverheated;
  }
}

vx::Routine Player::FireMisseleContiously() {
  while (!dead) {
    UIManager* manager = world().findObjectOfType<UIManager>();
    const std::int32_t m = manager ? manager->Missile : 0;
    if (isFiringMisseles) {
      if (m > 0) {
        if (missele) {
          world().instantiate(*missele, transform().position(), transform().rotation());
        }
        manager->Missile = m;
        manager->BejhoIsInfoKoTutorialKLiye();
        if (AudioScript* sound = audio()) sound->Missile();
        for (int step = 0; step < kMissileSteps; ++step) co_await vx::NextFixedStep{};
      } else if (manager) {
        manager->NoMissileText();
      }
      co_await vx::NextFrame{};
    }
    co_await vx::NextFrame{};
  }
}

vx::Routine Player::FireRocketContinuesly() {
  while (!dead) {
    if (isFiringRockets) {
      UIManager* manager = world().findObjectOfType<UIManager>();
      if (isCool < kOverheated) {
        if (Rocket) world().instantiate(*Rocket, transform().position(), transform().rotation());
        isCool += CoolDownDuration;
        if (manager) manager->RocketForFirstGame();
        for (int step = 0; step < kLaserSteps; ++step) co_await vx::NextFixedStep{};
      } else {
        if (AudioScript* sound = audio()) sound->CoolDown();
        if (manager) manager->NoRocketText();
      }
      co_await vx::NextFixedStep{};
    }
    co_await vx::NextFrame{};
  }
}

void Player::DestroyAllEnemies() {
  if (NoOfBombs <= 0) return;
  NoOfBombs -= 1;
  write(world().settings(), keys::NoOfBombs, NoOfBombs);
  // What is present now; anything that appears later is spared.
  auto enemies = taggedNow(world(), "Enemy");
  auto planets = taggedNow(world(), "Planets");
  auto droids = taggedNow(world(), "Droids");
  auto rockets = taggedNow(world(), "RocketEnemy");
  if (Blast) world().instantiate(*Blast, {0, 0, 0}, transform().rotation());
  startRoutine(DetroyEnemies(std::move(enemies), std::move(planets)), "DetroyEnemies");
  startRoutine(DetroyDroids(std::move(droids)), "DetroyDroids");
  startRoutine(DestroyRockets(std::move(rockets)), "DestroyRockets");
  if (vx::Component* boss = bossHealthHolder(world())) {
    const std::optional<vx::Value> left = peers::get(boss, "Health");
    if (left && vx::kindOf(*left) == vx::ValueKind::Float) {
      peers::set(boss, "Health", vx::Value{std::get<float>(*left) - kBombDamageToBoss});
    }
  }
  if (auto* manager = world().findObjectOfType<UIManager>()) manager->StartKaboomText();
  banner("KaboOoOoOomm");
}

vx::Routine Player::DetroyEnemies(std::vector<vx::Ref<vx::Object>> Enemies,
                                  std::vector<vx::Ref<vx::Object>> Planets) {
  for (std::size_t i = 0; i < Enemies.size(); ++i) {
    co_await vx::EndOfFrame{};
    if (vx::Object* enemy = Enemies[i].get()) world().destroy(*enemy);
    // Scored at its turn even when something else removed it first.
    if (auto* manager = world().findObjectOfType<UIManager>()) {
      manager->updateKillScore(static_cast<std::int32_t>(i), true);
    }
  }
  for (const vx::Ref<vx::Object>& planet : Planets) {
    co_await vx::EndOfFrame{};
    if (vx::Object* target = planet.get()) world().destroy(*target);
  }
}

vx::Routine Player::DetroyDroids(std::vector<vx::Ref<vx::Object>> Droids) {
  for (const vx::Ref<vx::Object>& droid : Droids) {
    co_await vx::EndOfFrame{};
    // One already on its way out was counted by whatever removed it.
    vx::Object* target = droid.get();
    if (!target || target->destroyRequested()) continue;
    // Counted before it is marked: the lookup passes over objects on their way out, and the
    // droid going may carry the only controller left to count through.
    countDestroyedDroid(world());
    world().destroy(*target);
  }
}

vx::Routine Player::DestroyRockets(std::vector<vx::Ref<vx::Object>> Droids) {
  for (const vx::Ref<vx::Object>& rocket : Droids) {
    co_await vx::EndOfFrame{};
    if (vx::Object* target = rocket.get()) world().destroy(*target);
  }
}

}  // namespace game
