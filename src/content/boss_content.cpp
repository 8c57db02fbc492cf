#include "content/boss_content.h"

#include <cstddef>
#include <string>
#include <vector>

#include "content/burst_look.h"
#include "content/hit_flash.h"
#include "content/short_lived.h"
#include "content/track_parts.h"
#include "content/widget_kit.h"
#include "core/game_controller.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "world/boss_approach.h"
#include "world/chasing_shot.h"
#include "world/destroy.h"
#include "world/droid_fire.h"
#include "world/move_life_rotate.h"
#include "world/planet_destruction.h"

namespace game {

namespace {

constexpr float kTrackY = -300;

// The boss: a dark war droid about as wide as half the track, crowned with a glowing ring, with
// a cannon on each wing. It is built facing the ship (its eye looks down -z).
constexpr float kBossHull = 150;
constexpr float kBossCrown = 200;
constexpr float kBossBody = 70;        // radius of what the ship's shots can hit
constexpr float kBossHoldsAt = 450;    // far enough to dodge its fire, near enough to hit it
constexpr float kBossSweepSpeed = 30;  // slow enough to lead a missile onto it
constexpr float kBossSweepWidth = 90;
constexpr float kMuzzleDrop =
    -25;  // the boss floats 25 above the track; its shots fly at the ship's height
constexpr float kBossBlastSize = 220;

constexpr float kBossLaserSpeed = 300;
constexpr float kChasingShotSpeed = 170;

// The droid ships among the droid environments.
constexpr float kDroidSize = 52;
constexpr float kDroidBody = 22;
constexpr float kDroidSpeed = 70;
constexpr std::int32_t kDroidSwing = 120;
// The first droid ships of a run go down to one laser shot; each environment change makes the
// next ones tougher.
constexpr float kDroidBaseHealth = 8;
constexpr float kDroidLaserSpeed = 260;
constexpr float kDroidBlastSize = 70;
constexpr float kShotRadius = 5;
constexpr float kShotLength = 34;

constexpr float kMarkerSpeed = 160;
constexpr float kMarkerSize = 34;

const vx::Color kMenaceRed = vx::Color::fromBytes(255, 30, 40);
const vx::Color kGunmetal = vx::Color::fromBytes(62, 58, 78);
const vx::Color kFireOrange = vx::Color::fromBytes(255, 130, 30);

using track::dress;

// A visible part of `parent`, `scale` world units in each direction, at `at` from its centre.
vx::Object& part(vx::World& world, vx::Object& parent, const char* name, const char* mesh,
                 vx::Vec3 scale, vx::Vec3 at, vx::Color color, vx::Color glow,
                 vx::Shading shading = vx::Shading::Lit) {
  vx::Object& piece = world.create(name, &parent);
  piece.transform().setLocalScale(scale);
  piece.transform().setLocalPosition(at);
  dress(piece, mesh, color, glow, shading);
  return piece;
}

vx::Object& halo(vx::World& world, vx::Object& parent, const char* name, float size, vx::Vec3 at,
                 vx::Color colour, const char* sprite = "glow") {
  vx::Object& light = world.create(name, &parent);
  light.transform().setLocalPosition(at);
  auto& glow = light.add<vx::SpriteRenderer>();
  glow.sprite = sprite;
  glow.color = colour;
  glow.size = {size, size};
  return light;
}

vx::Object& buildBlast(vx::World& world, const char* name, float size) {
  vx::Object& blast = world.createTemplate(name);
  constexpr float kSeconds = 1.5f;
  // The boss goes in a shower of sparks, a droid in a handful; each in the colour of its hull.
  burstLook(blast, kFireOrange, size * 0.6f, size > 100 ? 60 : 30, kSeconds);
  blast.add<ShortLived>().seconds = kSeconds;
  return blast;
}

// A shot that the ship meets as a trigger; it passes through whatever droid fired it.
vx::Object& enemyShot(vx::World& world, const char* name, vx::Color core, vx::Color glow) {
  vx::Object& shot = world.createTemplate(name);
  shot.setTag("RocketEnemy");
  auto& body = shot.add<vx::CapsuleCollider>();
  body.isTrigger = true;
  body.direction = 2;
  body.radius = kShotRadius;
  body.height = kShotLength;
  vx::Object& beam =
      part(world, shot, "Beam", "capsule", {6, kShotLength, 6}, {}, core, glow, vx::Shading::Glow);
  beam.transform().setLocalRotation(vx::eulerDegrees({90, 0, 0}));
  halo(world, shot, "Glare", kShotLength * 1.4f, {}, vx::Color{glow.r, glow.g, glow.b, 0.8f});
  return shot;
}

vx::Object& buildBossLaser(vx::World& world) {
  vx::Object& shot = enemyShot(world, "BossLaser", vx::Color::fromBytes(255, 120, 140), kMenaceRed);
  shot.add<MoveLifeRotate>().speed = kBossLaserSpeed;
  return shot;
}

vx::Object& buildChasingShot(vx::World& world) {
  vx::Object& shot = world.createTemplate("PechaKernayWaliGoli");
  shot.setTag("RocketEnemy");
  auto& body = shot.add<vx::SphereCollider>();
  body.isTrigger = true;
  body.radius = 9;
  // A violet orb, unlike the straight lasers, so the player knows it will bend after them.
  part(world, shot, "Orb", "icosphere", {16, 16, 16}, {}, vx::Color::fromBytes(230, 120, 255),
       vx::Color::fromBytes(190, 40, 255), vx::Shading::Glow);
  halo(world, shot, "Aura", 52, {}, vx::Color::fromBytes(200, 70, 255, 200), "flare");
  shot.add<ChasingShot>().speed = kChasingShotSpeed;
  return shot;
}

vx::Object& buildDroidLaser(vx::World& world) {
  vx::Object& shot = enemyShot(world, "DroidLaser", vx::Color::fromBytes(255, 230, 120),
                               vx::Color::fromBytes(255, 150, 20));
  shot.add<MoveLifeRotate>().speed = kDroidLaserSpeed;
  return shot;
}

// The top-of-screen bar that rides with the boss: it appears with it and goes with it.
vx::Image& bossHealthBar(vx::World& world, vx::Object& boss) {
  vx::Object& frame =
      kit::widget(world, "BossHealth", boss, {{0.5f, 0}, {0.5f, 0}, {0, 380}, {760, 80}});
  kit::backdrop(frame);
  vx::Object& title =
      kit::widget(world, "BossName", frame, {{0, 0.5f}, {0, 0.5f}, {20, 0}, {170, 64}});
  kit::label(title, "BOSS", 44, kMenaceRed);
  vx::Object& track =
      kit::widget(world, "BossHealthTrack", frame, {{1, 0.5f}, {1, 0.5f}, {-24, 0}, {540, 36}});
  kit::backdrop(track, vx::Color::fromBytes(60, 10, 20, 220));
  vx::Object& fill =
      kit::widget(world, "BossHealthFill", track, {{0, 0}, {0, 0}, {0, 0}, {540, 36}});
  auto& bar = fill.add<vx::Image>();
  bar.color = kMenaceRed;
  bar.fill = vx::Image::Fill::Horizontal;
  return bar;
}

// Damage effects, hidden until the boss's health passes their marks.
vx::Object& fire(vx::World& world, vx::Object& boss, const char* name, vx::Vec3 at, float size) {
  vx::Object& flame =
      halo(world, boss, name, size, at, vx::Color::fromBytes(255, 120, 20, 230), "flare");
  halo(world, flame, "Smoke", size * 1.6f, {0, 8, 0}, vx::Color::fromBytes(60, 30, 20, 150));
  flame.setActive(false);
  return flame;
}

vx::Object& muzzle(vx::World& world, vx::Object& boss, const char* name, vx::Vec3 at) {
  vx::Object& point = world.create(name, &boss);
  point.transform().setLocalPosition(at);
  return point;
}

vx::Object& buildBossDroid(vx::World& world) {
  vx::Object& boss = world.createTemplate("Boss");
  boss.setTag("Boss");
  boss.add<vx::SphereCollider>().radius = kBossBody;

  part(world, boss, "Hull", "droid", {kBossHull, kBossHull, kBossHull}, {}, kGunmetal,
       vx::Color::fromBytes(150, 10, 30));
  part(world, boss, "Eye", "sphere", {36, 36, 36}, {0, 6, -44}, vx::Color::fromBytes(255, 60, 40),
       kMenaceRed, vx::Shading::Glow);
  halo(world, boss, "EyeGlare", 110, {0, 6, -50}, vx::Color::fromBytes(255, 40, 30, 220), "flare");
  vx::Object& crown =
      part(world, boss, "Crown", "torus", {kBossCrown, kBossCrown * 0.3f, kBossCrown}, {0, 10, 0},
           vx::Color::fromBytes(70, 55, 95), vx::Color::fromBytes(150, 10, 60));
  // Tipped toward the ship so it reads as a ring around the hull, not a line.
  crown.transform().setLocalRotation(vx::eulerDegrees({-14, 0, 0}));
  for (const float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    part(world, boss, left ? "WingLeft" : "WingRight", "box", {70, 12, 44}, {side * 88, -8, 0},
         kGunmetal, vx::Color::fromBytes(110, 10, 40));
    vx::Object& cannon = part(world, boss, left ? "CannonLeft" : "CannonRight", "cylinder",
                              {14, 40, 14}, {side * 110, -20, -20},
                              vx::Color::fromBytes(40, 38, 50), vx::Color::fromBytes(255, 40, 40));
    cannon.transform().setLocalRotation(vx::eulerDegrees({90, 0, 0}));
  }
  halo(world, boss, "Menace", 340, {0, 0, 20}, vx::Color::fromBytes(255, 20, 60, 110));

  auto& droid = boss.add<DroidFire>();
  droid.isBossDroid = true;
  droid.Laser = buildBossLaser(world);
  droid.PechaKernayWaliGoli = buildChasingShot(world);
  droid.ts = {muzzle(world, boss, "MuzzleLeft", {-110, kMuzzleDrop, -45}),
              muzzle(world, boss, "MuzzleCentre", {0, kMuzzleDrop, -70}),
              muzzle(world, boss, "MuzzleRight", {110, kMuzzleDrop, -45}),
              muzzle(world, boss, "MuzzleLowLeft", {-50, kMuzzleDrop, -55}),
              muzzle(world, boss, "MuzzleLowRight", {50, kMuzzleDrop, -55})};
  droid.Fires = {fire(world, boss, "FireDown", {0, 0, -30}, 260),
                 fire(world, boss, "FireHull", {-20, 30, -40}, 120),
                 fire(world, boss, "FireWingRight", {90, 0, -30}, 90),
                 fire(world, boss, "FireWingLeft", {-90, 0, -30}, 90),
                 fire(world, boss, "FireCrown", {30, 50, -20}, 100)};
  droid.tasveer = bossHealthBar(world, boss);

  auto& approach = boss.add<BossApproach>();
  approach.holdAt = kBossHoldsAt;
  approach.sweepSpeed = kBossSweepSpeed;
  approach.sweepWidth = kBossSweepWidth;
  boss.add<PlanetDestruction>().Blast = buildBlast(world, "BossBlast", kBossBlastSize);
  boss.add<HitFlash>();
  return boss;
}

// One droid ship of an environment; it keeps its own name in the copy.
void droidShip(vx::World& world, vx::Object& group, vx::Vec3 at, vx::Object& laser,
               vx::Object& blast) {
  vx::Object& ship = world.create("DroidShip", &group);
  ship.setTag("Droids");
  ship.transform().setLocalPosition(at);
  ship.add<vx::SphereCollider>().radius = kDroidBody;
  part(world, ship, "Shell", "droid", {kDroidSize, kDroidSize, kDroidSize}, {},
       vx::Color::fromBytes(120, 115, 140), vx::Color::fromBytes(255, 120, 20));
  part(world, ship, "Eye", "sphere", {14, 14, 14}, {0, 2.5f, -17},
       vx::Color::fromBytes(255, 200, 60), vx::Color::fromBytes(255, 150, 20), vx::Shading::Glow);
  halo(world, ship, "Glow", kDroidSize * 1.6f, {}, vx::Color::fromBytes(255, 150, 30, 130));
  ship.add<HitFlash>();
  auto& droid = ship.add<DroidFire>();
  droid.Laser = laser;
  droid.posy = kTrackY;
  droid.Health = kDroidBaseHealth;
  auto& flight = ship.add<MoveLifeRotate>();
  flight.isEnemyDroid = true;
  flight.speed = kDroidSpeed;
  flight.DroidMax = kDroidSwing;
  flight.DroidMin = kDroidSwing;
  ship.add<PlanetDestruction>().Blast = blast;
}

// Droid ships join the droid environments, spread out behind what is already there.
void joinDroidEnvironments(vx::World& world, GameController& spawner, vx::Object& laser,
                           vx::Object& blast) {
  const vx::Vec3 ships[] = {{-60, kTrackY, 900},
                            {80, kTrackY, 1150},
                            {-110, kTrackY, 1400},
                            {40, kTrackY, 1650},
                            {-20, kTrackY, 1900}};
  for (const vx::Ref<vx::Object>& environment : spawner.Enemies) {
    if (!environment || !environment->compareTag("DroidContainer")) continue;
    for (const vx::Vec3& at : ships) droidShip(world, *environment, at, laser, blast);
  }
}

vx::Object& buildMarker(vx::World& world) {
  vx::Object& marker = world.createTemplate("BossKiEnterence");
  // A warning chevron lying on the track with a red flare over it.
  vx::Object& ring = part(world, marker, "Chevron", "ring", {kMarkerSize, kMarkerSize, kMarkerSize},
                          {}, kMenaceRed, kMenaceRed, vx::Shading::Glow);
  ring.transform().setLocalRotation(vx::eulerDegrees({90, 0, 0}));
  halo(world, marker, "Warning", kMarkerSize * 2, {0, 6, 0}, vx::Color::fromBytes(255, 40, 40, 200),
       "flare");
  marker.add<MoveLifeRotate>().speed = kMarkerSpeed;
  return marker;
}

// The arena: a red storm far down the track, and two escorts flying ahead of the boss.
vx::Object& buildArena(vx::World& world, vx::Object& laser, vx::Object& blast) {
  vx::Object& arena = world.createTemplate("BossArena");
  arena.add<Destroy>().isBlast = false;
  const vx::Vec3 storms[] = {{-260, -180, 1500}, {240, -220, 1700}, {0, -120, 1950}};
  for (const vx::Vec3& at : storms) {
    vx::Object& storm = halo(world, arena, "Storm", 900, at, vx::Color::fromBytes(200, 20, 50, 90));
    auto& drift = storm.add<MoveLifeRotate>();
    drift.speed = 15;
  }
  for (const vx::Vec3& at : {vx::Vec3{-90, kTrackY, 900}, vx::Vec3{90, kTrackY, 1000}}) {
    droidShip(world, arena, at, laser, blast);
  }
  return arena;
}

}  // namespace

void buildBoss(vx::World& world) {
  // The spawner waits inactive for the run, out of reach of the lookups.
  vx::Object* spawnerObject = nullptr;
  for (vx::Object* object : world.objects()) {
    if (object->compareTag("GameController")) spawnerObject = object;
  }
  GameController* spawner = spawnerObject ? spawnerObject->get<GameController>() : nullptr;
  if (!spawner) return;
  spawner->Boss = buildBossDroid(world);
  spawner->BossKiEnterence = buildMarker(world);
  vx::Object& laser = buildDroidLaser(world);
  vx::Object& blast = buildBlast(world, "DroidBlast", kDroidBlastSize);
  spawner->Enviroment = buildArena(world, laser, blast);
  joinDroidEnvironments(world, *spawner, laser, blast);
}

}  // namespace game
