/*
 * Drives one object along the track from its start to its removal. start sets the opening speed,
 * lets CheckNamesAssignBehaviour choose a timed removal or a spin axis, finds the ship and
 * launches SpeedChanging, which raises speed alongside the frame updates. update then runs the
 * mover for each tag or name that fits, and most movers read the shared speed through step. A dead
 * ship halts the movement and puts speed back to its start; touching the ship removes the object
 * without waiting for its lifetime.
 */
#include "core/star_enemy_power_ups_mover.h"

#include "core/player.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kStartSpeed = 50;
constexpr float kSpeedStep = 10;
constexpr double kSpeedStepSeconds = 5;
constexpr float kTopSpeedMark = 220;  // once reached, one last step brings the top speed of 230
constexpr float kMissileSpeed = 100;
constexpr float kStarSpinPerUnit = 5;  // degrees of star spin per unit travelled
constexpr float kBlackHolePull = 2;    // black holes come at twice the speed
constexpr float kJetIslandLife = 25;
constexpr float kMissileLife = 12;
constexpr float kExplosionLife = 5;

const vx::Vec3 kBackward{0, 0, -1};

bool named(const vx::Object& object, const char* name) { return object.name() == name; }
}  // namespace

Player* StarEnemyPowerUpsMover::ship() const {
  return player_go ? player_go->get<Player>() : nullptr;
}

float StarEnemyPowerUpsMover::step() const { return speed * world().time().deltaTime; }

void StarEnemyPowerUpsMover::removeAfter(float seconds) { world().destroy(object(), seconds); }

void StarEnemyPowerUpsMover::start() {
  stop = false;
  speed = kStartSpeed;
  CheckNamesAssignBehaviour();
  player_go = world().findWithTag("Player");
  const vx::Vec3 at = transform().position();
  // Keeps the starting x; a hit on the ship moves the object here, to height 1 and z -3, before
  // removing it.
  pos = {at.x, 1, -3};
  startRoutine(SpeedChanging());
}

// The first matching branch wins, and names must match exactly. An object tagged Enemy never
// reaches the names further down, so an EnemyPlanet(Clone) with that tag gets a spin axis but no
// timed removal here.
void StarEnemyPowerUpsMover::CheckNamesAssignBehaviour() {
  const vx::Object& self = object();
  if (named(self, "Star(Clone)")) {
    removeAfter(lifetime);
    transform().rotateAbout(vx::kRight, 90);
  } else if (self.compareTag("Enemy")) {
    // The first jelly's name really does start with a parenthesis, so its copies never match.
    if (named(self, "(EnemyJelly01(Clone)") || named(self, "EnemyJelly02(Clone)")) {
      removeAfter(lifetime);
    }
    Rotations = world().random().range(0, 6);
  } else if (self.compareTag("PowerUps")) {
    if (named(self, "Red(Clone)") || named(self, "Green(Clone)") || named(self, "Blue(Clone)")) {
      removeAfter(lifetime);
    }
  } else if (named(self, "Model(Clone)")) {
    removeAfter(lifetime);
  } else if (named(self, "JetIsland(Clone)")) {
    removeAfter(kJetIslandLife);
  } else if (named(self, "Missile(Clone)")) {
    removeAfter(kMissileLife);
  } else if (named(self, "EnemyPlanet(Clone)")) {
    removeAfter(lifetime);
  } else if (named(self, "ExplosionMobile(Clone)")) {
    removeAfter(kExplosionLife);
  } else if (named(self, "MightyBlackHole(Clone)")) {
    removeAfter(lifetime);
  }
}

// From 50, 17 waits of 5 s bring speed to 220 after 85 s. stop is tested only between waits, so
// the wait already pending still adds its 10.
vx::Routine StarEnemyPowerUpsMover::SpeedChanging() {
  while (!stop) {
    co_await vx::WaitSeconds{kSpeedStepSeconds};
    speed += kSpeedStep;
  }
}

void StarEnemyPowerUpsMover::update() {
  if (const Player* player = ship(); player && player->dead) {
    // Every object starts again from the slowest speed after a revive.
    speed = kStartSpeed;
    // Skips all movement while the ship is dead. Until stop is set, SpeedChanging keeps its own
    // beat meanwhile, so the first rise after a revive can come in under 5 s.
    return;
  }
  // These tests are independent, so an object that is both tagged Enemy and named
  // EnemyPlanet(Clone) moves twice in a frame: at speed 50 and a 0.02 s frame, 2 units instead of
  // 1.
  const vx::Object& self = object();
  if (self.compareTag("PowerUps")) PowerUps();
  if (self.compareTag("Enemy")) Barrier();
  if (self.compareTag("Star")) Stars();
  if (named(self, "Model(Clone)")) ModelMover();
  if (named(self, "JetIsland(Clone)")) JetIslandsMover();
  if (speed >= kTopSpeedMark) stop = true;
  if (named(self, "FlareStar")) FlareStarMovement();
  if (named(self, "Missile(Clone)")) MissileMovement();
  if (named(self, "EnemyPlanet(Clone)")) planetXMovement();
  if (named(self, "MightyBlackHole(Clone)")) BlackHoleMovemenets();
}

void StarEnemyPowerUpsMover::PowerUps() {
  transform().translate(kBackward * step(), vx::Space::World);
}

void StarEnemyPowerUpsMover::Barrier() {
  transform().translate(kBackward * step(), vx::Space::World);
  RotationFunction();
}

void StarEnemyPowerUpsMover::Stars() {
  transform().translate(kBackward * step(), vx::Space::World);
  transform().rotateAbout(vx::kUp, kStarSpinPerUnit * step());
}

void StarEnemyPowerUpsMover::ModelMover() { transform().translate(kBackward * step()); }

void StarEnemyPowerUpsMover::JetIslandsMover() {
  transform().translate(kBackward * step(), vx::Space::World);
}

void StarEnemyPowerUpsMover::FlareStarMovement() { transform().translate(kBackward * step()); }

void StarEnemyPowerUpsMover::MissileMovement() {
  // Uses its own fixed speed, so neither the acceleration nor the reset after a death changes it.
  transform().translate(vx::kForward * (kMissileSpeed * world().time().deltaTime));
}

// No axis is picked for a planet by name, so one without the Enemy tag spins about whatever axis
// its Rotations field holds, left by default.
void StarEnemyPowerUpsMover::planetXMovement() {
  transform().translate(kBackward * step(), vx::Space::World);
  RotationFunction();
}

void StarEnemyPowerUpsMover::BlackHoleMovemenets() {
  transform().translate(kBackward * (kBlackHolePull * step()));
}

void StarEnemyPowerUpsMover::RotationFunction() {
  static const vx::Vec3 kAxes[] = {-vx::kRight, vx::kRight,   vx::kUp,
                                   -vx::kUp,    vx::kForward, -vx::kForward};
  // A value outside the table means no spin, which is how RotationSimulator stops one by storing
  // 6.
  if (Rotations < 0 || Rotations > 5) return;
  // One degree per unit travelled.
  transform().rotateAbout(kAxes[Rotations], step());
}

void StarEnemyPowerUpsMover::RotationSimulator() { Rotations = 6; }

void StarEnemyPowerUpsMover::onCollisionEnter(vx::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  transform().setPosition(pos);
  world().destroy(object());
}

void StarEnemyPowerUpsMover::describe(vx::TypeBuilder<StarEnemyPowerUpsMover>& t) {
  t.name("StarEnemyPowerUpsMover")
      .field("pos", &StarEnemyPowerUpsMover::pos)
      .field("player_go", &StarEnemyPowerUpsMover::player_go)
      .field("speed", &StarEnemyPowerUpsMover::speed)
      .field("lifetime", &StarEnemyPowerUpsMover::lifetime)
      .field("Rotations", &StarEnemyPowerUpsMover::Rotations)
      .field("stop", &StarEnemyPowerUpsMover::stop)
      .op("RotationSimulator", &StarEnemyPowerUpsMover::RotationSimulator);
}

}  // namespace game
