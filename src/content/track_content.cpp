#include "content/track_content.h"

#include <cstdint>
#include <string>

#include "content/burst_look.h"
#include "content/planet_content.h"
#include "content/scenery_content.h"
#include "content/track_parts.h"
#include "content/world_spawners.h"
#include "core/barrier.h"
#include "core/game_controller.h"
#include "core/star_enemy_power_ups_mover.h"
#include "core/stars.h"
#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "world/collision_detect.h"
#include "world/destroy.h"
#include "world/destroyer.h"
#include "world/enemy_health.h"
#include "world/jet_island_script.h"
#include "world/move_life_rotate.h"
#include "world/planet_destruction.h"
#include "world/star_movements.h"

namespace game {

namespace {

using track::closeCall;
using track::dress;
using track::enemyRocket;
using track::halo;
using track::kTrackY;
using track::part;
using track::solidBall;
using track::toughThing;

// Far enough down the track that things appear out of the haze rather than pop in.
constexpr vx::Vec3 kSpawnPoint{0, kTrackY, 900};

// Hit points, one per template. A missile kills anything at 14 or less outright and takes 3
// from anything tougher; a laser shot takes 1.
constexpr std::int32_t kJellyHealth = 3;
constexpr std::int32_t kPlanetHealth = 20;
constexpr std::int32_t kDroneHealth = 4;
constexpr std::int32_t kAsteroidHealth = 6;

// Sizes across as seen, in world units: big enough to read at a glance far down the track. An
// enemy's scale follows its health, so its parts are sized under a root scaled by the health.
constexpr float kJellySize = 50;
constexpr float kPlanetSize = 110;
constexpr float kDroneSize = 44;
constexpr float kAsteroidSize = 58;
constexpr float kIslandSize = 120;
constexpr float kIslandCoreSize = 70;
constexpr float kBlackHoleSize = 110;
constexpr float kExplosionSize = 50;
constexpr float kStarSize = 30;
// What can be hit is a little smaller than what is seen, so a graze off a silhouette's edge is
// forgiven: the bodies' sizes across.
constexpr float kJellyBody = 34;
constexpr float kPlanetBody = 76;
constexpr float kDroneBody = 30;
constexpr float kAsteroidBody = 40;
constexpr float kIslandBody = 84;
constexpr float kBlackHolePull = 60;
// A star is collected when the ship passes within about 26 units of it sideways.
constexpr float kStarRadius = 4;

constexpr float kRocketSpeed = 150;
constexpr float kAsteroidSpeedSlow = 70;
constexpr float kAsteroidSpeedFast = 110;

// Behind the ship: whatever reaches it has been missed.
constexpr vx::Vec3 kClearingPoint{0, kTrackY, -150};
constexpr vx::Vec3 kClearingSize{1400, 900, 40};

constexpr float kStarFieldScroll = 0.01f;
constexpr float kBandScroll = 0.5f;
constexpr float kBandX = 168;
constexpr float kBandLength = 2400;

vx::Object& buildExplosion(vx::World& world) {
  vx::Object& explosion = world.createTemplate("ExplosionMobile");
  explosion.transform().setLocalScale({kExplosionSize, kExplosionSize, kExplosionSize});
  // Rides down the track with the rest of the world while its sparks fly.
  burstLook(explosion, vx::Color::fromBytes(255, 120, 30), kExplosionSize * 1.2f, 28);
  explosion.add<StarEnemyPowerUpsMover>();
  return explosion;
}

vx::Object& buildStar(vx::World& world) {
  vx::Object& star = world.createTemplate("Star");
  star.setTag("Star");
  star.transform().setLocalScale({kStarSize, kStarSize, kStarSize});
  // A copy is turned a quarter about x as it sets off, which lays the star itself flat on the
  // track: the root wears the halo ring that this turn stands up, and the star is a part turned
  // back upright, so both face the ship and flip like a coin as the copy spins.
  dress(star, "ring", vx::Color::fromBytes(255, 220, 90), vx::Color::fromBytes(255, 170, 20),
        vx::Shading::Glow);
  vx::Object& body = part(world, star, "Sparkle", kStarSize * 0.85f, "star",
                          vx::Color::fromBytes(255, 215, 60), vx::Color::fromBytes(255, 170, 0));
  body.transform().setLocalRotation(vx::eulerDegrees({-90, 0, 0}));
  halo(world, star, "Twinkle", kStarSize * 1.6f, vx::Color::fromBytes(255, 200, 80, 200), "flare");
  auto& pickup = star.add<vx::SphereCollider>();
  pickup.isTrigger = true;
  pickup.radius = kStarRadius / kStarSize;
  star.add<StarEnemyPowerUpsMover>();
  star.add<StarMovements>();
  return star;
}

vx::Object& buildJelly(vx::World& world) {
  vx::Object& jelly = world.createTemplate("EnemyJelly02");
  jelly.setTag("Enemy");
  toughThing(jelly, kJellyHealth, kJellyBody);
  part(world, jelly, "Bell", kJellySize, "jelly", vx::Color::fromBytes(235, 70, 210),
       vx::Color::fromBytes(255, 30, 170));
  halo(world, jelly, "Aura", kJellySize * 1.7f, vx::Color::fromBytes(255, 40, 190, 150));
  closeCall(world, jelly, kJellyBody);
  jelly.add<StarEnemyPowerUpsMover>();
  return jelly;
}

vx::Object& buildPlanet(vx::World& world, vx::Object& explosion) {
  vx::Object& planet = world.createTemplate("EnemyPlanet");
  planet.setTag("Planets");
  toughThing(planet, kPlanetHealth, kPlanetBody);
  part(world, planet, "Globe", kPlanetSize, "icosphere", vx::Color::fromBytes(70, 140, 255),
       vx::Color::fromBytes(30, 70, 190));
  vx::Object& ring = part(world, planet, "PlanetRing", kPlanetSize * 1.7f, "ring",
                          vx::Color::fromBytes(255, 190, 120), vx::Color::fromBytes(200, 100, 40));
  // Tipped towards the camera so the ring reads as a ring rather than a line.
  ring.transform().setLocalRotation(vx::eulerDegrees({-22, 0, 14}));
  halo(world, planet, "Atmosphere", kPlanetSize * 1.5f, vx::Color::fromBytes(80, 150, 255, 120));
  planet.add<PlanetDestruction>().Blast = explosion;
  planet.add<StarEnemyPowerUpsMover>();
  return planet;
}

vx::Object& buildJetIsland(vx::World& world) {
  vx::Object& island = world.createTemplate("JetIsland");
  island.setTag("Planets");
  solidBall(island, kIslandBody / 2);
  part(world, island, "Rock", kIslandSize, "asteroid", vx::Color::fromBytes(170, 130, 100),
       vx::Color::fromBytes(90, 40, 15));
  // Its glowing core is what is left burning for a moment when the island breaks.
  vx::Object& core = part(world, island, "ExplosionMobile", kIslandCoreSize, "icosphere",
                          vx::Color::fromBytes(255, 150, 60), vx::Color::fromBytes(255, 90, 10),
                          vx::Shading::Glow);
  core.add<StarEnemyPowerUpsMover>();
  vx::Object& meter = world.create("HeathMeter", &island);
  auto& fill = meter.add<vx::Image>();
  fill.fill = vx::Image::Fill::Horizontal;
  fill.color = vx::Color::fromBytes(90, 240, 120);
  auto& script = island.add<JetIslandScript>();
  script.Health_Fill = fill;
  script.Explosion = core;
  script.HeathMeter = meter;
  island.add<StarEnemyPowerUpsMover>();
  return island;
}

vx::Object& buildBlackHole(vx::World& world) {
  vx::Object& hole = world.createTemplate("MightyBlackHole");
  // Nothing shoots a black hole down: it can only be dodged.
  hole.setTag("Planets");
  auto& pull = hole.add<vx::SphereCollider>();
  pull.isTrigger = true;
  pull.radius = kBlackHolePull / 2;
  halo(world, hole, "Lensing", kBlackHoleSize * 2.2f, vx::Color::fromBytes(150, 70, 255, 170));
  // Lit, though black: the renderer's rim on dark hulls traces its edge against the sky.
  part(world, hole, "EventHorizon", kBlackHoleSize * 0.55f, "sphere", vx::Color::fromBytes(2, 0, 6),
       vx::Color::fromBytes(0, 0, 0));
  vx::Object& disc = part(world, hole, "AccretionDisc", kBlackHoleSize, "torus",
                          vx::Color::fromBytes(120, 40, 210), vx::Color::fromBytes(170, 40, 150),
                          vx::Shading::Glow);
  disc.transform().setLocalRotation(vx::eulerDegrees({-25, 0, 0}));
  hole.add<StarEnemyPowerUpsMover>();
  return hole;
}

// Members of the environments: each keeps its own name in the copy, so they move by their own
// component rather than by a name the track mover knows.
void drone(vx::World& world, vx::Object& group, vx::Vec3 at) {
  vx::Object& body = world.create("Drone", &group);
  body.setTag("Enemy");
  body.transform().setLocalPosition(at);
  toughThing(body, kDroneHealth, kDroneBody);
  part(world, body, "Shell", kDroneSize, "droid", vx::Color::fromBytes(70, 60, 80),
       vx::Color::fromBytes(170, 10, 30));
  // Its eye burns red where the shell's eye bulges out, towards the ship.
  vx::Object& eye =
      part(world, body, "Eye", kDroneSize * 0.26f, "sphere", vx::Color::fromBytes(255, 60, 40),
           vx::Color::fromBytes(255, 30, 10), vx::Shading::Glow);
  eye.transform().setLocalPosition(vx::Vec3{0, 0.05f, -0.33f} * (kDroneSize / kDroneHealth));
  halo(world, body, "Menace", kDroneSize * 1.5f, vx::Color::fromBytes(255, 30, 60, 140));
  closeCall(world, body, kDroneBody);
  body.add<StarEnemyPowerUpsMover>();
}

void rocket(vx::World& world, vx::Object& group, vx::Vec3 at, vx::Object& explosion) {
  vx::Object& shot = world.create("EnemyRocket", &group);
  shot.transform().setLocalPosition(at);
  enemyRocket(world, shot, explosion, kRocketSpeed);
}

void asteroid(vx::World& world, vx::Object& group, vx::Vec3 at, float speed,
              vx::Object& explosion) {
  vx::Object& rock = world.create("Asteroid", &group);
  rock.setTag("Planets");
  rock.transform().setLocalPosition(at);
  toughThing(rock, kAsteroidHealth, kAsteroidBody);
  part(world, rock, "Rubble", kAsteroidSize, "asteroid", vx::Color::fromBytes(160, 125, 100),
       vx::Color::fromBytes(110, 35, 10));
  closeCall(world, rock, kAsteroidBody);
  rock.add<PlanetDestruction>().Blast = explosion;
  auto& drift = rock.add<MoveLifeRotate>();
  drift.speed = speed;
  drift.Rotate = true;
}

// An environment holder: the spawner finds it by its tag and it goes once its members have.
vx::Object& environment(vx::World& world, const char* name, const char* tag) {
  vx::Object& group = world.createTemplate(name);
  group.setTag(tag);
  group.add<Destroy>().isBlast = false;
  return group;
}

// Environment members keep off the middle lane, where the wave objects come down.
vx::Object& buildDroneSquadron(vx::World& world, vx::Object& explosion) {
  vx::Object& group = environment(world, "DroneSquadron", "DroidContainer");
  const vx::Vec3 drones[] = {{-120, kTrackY, 700}, {90, kTrackY, 820},    {-70, kTrackY, 960},
                             {130, kTrackY, 1100}, {-100, kTrackY, 1250}, {70, kTrackY, 1400}};
  for (const vx::Vec3& at : drones) drone(world, group, at);
  const vx::Vec3 rockets[] = {{-95, kTrackY, 1500}, {110, kTrackY, 1750}, {-60, kTrackY, 1950}};
  for (const vx::Vec3& at : rockets) rocket(world, group, at, explosion);
  return group;
}

vx::Object& buildAsteroidBelt(vx::World& world, vx::Object& explosion) {
  vx::Object& group = environment(world, "AsteroidBelt", "PlanetMids");
  struct Rock {
    vx::Vec3 at;
    float speed;
  };
  const Rock rocks[] = {
      {{-110, kTrackY, 700}, kAsteroidSpeedSlow},  {{80, kTrackY, 800}, kAsteroidSpeedFast},
      {{130, kTrackY, 1000}, kAsteroidSpeedSlow},  {{-65, kTrackY, 1150}, kAsteroidSpeedFast},
      {{-135, kTrackY, 1350}, kAsteroidSpeedFast}, {{100, kTrackY, 1500}, kAsteroidSpeedSlow},
      {{-90, kTrackY, 1700}, kAsteroidSpeedSlow},  {{65, kTrackY, 1900}, kAsteroidSpeedFast},
  };
  for (const Rock& rock : rocks) asteroid(world, group, rock.at, rock.speed, explosion);
  return group;
}

vx::Object& buildRocketBarrage(vx::World& world, vx::Object& explosion) {
  vx::Object& group = environment(world, "RocketBarrage", "DroidContainer");
  const vx::Vec3 drones[] = {
      {-80, kTrackY, 750}, {120, kTrackY, 900}, {-130, kTrackY, 1100}, {75, kTrackY, 1300}};
  for (const vx::Vec3& at : drones) drone(world, group, at);
  const vx::Vec3 rockets[] = {
      {-110, kTrackY, 1200}, {95, kTrackY, 1400}, {-55, kTrackY, 1600}, {140, kTrackY, 1800}};
  for (const vx::Vec3& at : rockets) rocket(world, group, at, explosion);
  return group;
}

void buildClearingVolume(vx::World& world) {
  vx::Object& volume = world.create("TrackEnd");
  volume.transform().setPosition(kClearingPoint);
  auto& box = volume.add<vx::BoxCollider>();
  box.isTrigger = true;
  box.size = kClearingSize;
  volume.add<Destroyer>();
}

void buildBackdrops(vx::World& world) {
  vx::Object& field = world.create("StarField");
  field.transform().setPosition({0, kTrackY, 3000});
  auto& sky = dress(field, "quad", vx::Color{1, 1, 1, 1}, vx::Color::fromBytes(120, 160, 255),
                    vx::Shading::Backdrop);
  sky.material.textureName = "starfield";
  field.add<Stars>().speed = kStarFieldScroll;

  for (const float x : {-kBandX, kBandX}) {
    vx::Object& band = world.create(x < 0 ? "BarrierLeft" : "BarrierRight");
    band.transform().setPosition({x, kTrackY - 6, kBandLength / 2 - 200});
    band.transform().setLocalScale({5, 2, kBandLength});
    auto& stripes = dress(band, "box", vx::Color::fromBytes(80, 200, 255),
                          vx::Color::fromBytes(40, 150, 255), vx::Shading::Unlit);
    stripes.material.textureName = "stripes";
    stripes.material.mainTextureScale = {1, 60};
    band.add<Barrier>().speed = kBandScroll;
  }
}

}  // namespace

void buildTrack(vx::World& world, const std::vector<vx::Ref<vx::Object>>& pickupTemplates) {
  vx::Object& explosion = buildExplosion(world);

  vx::Object& spawner = world.create("GameController");
  spawner.setTag("GameController");
  auto& controller = spawner.add<GameController>();
  controller.spwanPosition = kSpawnPoint;
  controller.coin = buildStar(world);
  // Only the first six are ever drawn, and the first galaxy sends only the first.
  controller.Objects = {buildJelly(world), buildPlanet(world, explosion), buildJetIsland(world),
                        buildBlackHole(world)};
  for (const vx::Ref<vx::Object>& pickup : pickupTemplates) controller.Objects.push_back(pickup);
  // Each environment brings its own spawners, each with the middle lane to itself: droids in
  // the squadron, rocks and planets in the belt, fighters and sphere rings in the barrage.
  vx::Object& squadron = buildDroneSquadron(world, explosion);
  addDroidSpawners(world, squadron);
  vx::Object& belt = buildAsteroidBelt(world, explosion);
  addAsteroidStreams(world, belt);
  addPlanetField(world, belt, explosion);
  addPlanetLane(world, belt, explosion);
  vx::Object& barrage = buildRocketBarrage(world, explosion);
  addFighterJets(world, barrage, explosion);
  addSphereLane(world, barrage);
  controller.Enemies = {squadron, belt, barrage};
  // Waits for the run to begin.
  spawner.setActive(false);
  buildScenery(world, spawner);
  if (vx::Object* manager = world.find("UIManager")) {
    if (auto* ui = manager->get<UIManager>()) ui->gameController = spawner;
  }

  buildClearingVolume(world);
  buildBackdrops(world);
}

}  // namespace game
