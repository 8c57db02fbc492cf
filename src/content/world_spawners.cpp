#include "content/world_spawners.h"

#include <cmath>
#include <cstdint>

#include "content/track_parts.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"
#include "world/destroy.h"
#include "world/droid_fire.h"
#include "world/enemy_droid_gen.h"
#include "world/enemy_fighter_jet.h"
#include "world/enemy_instantiate.h"
#include "world/forward.h"
#include "world/move_life_rotate.h"
#include "world/out_bounds.h"
#include "world/planet_destruction.h"
#include "world/rotation.h"
#include "world/rotator.h"

namespace game {

namespace {

using track::closeCall;
using track::halo;
using track::kTrackY;
using track::part;

// Droids. Their health is a base that grows with every environment change of the run, so the
// first droids of a run fall to a single missile and later ones take several.
constexpr float kDroidSize = 48;
constexpr float kDroidBodyRadius = 18;
constexpr float kDroidFireHeight = kTrackY;  // their bolts come down the ship's own lane
constexpr float kScoutHealth = 10;
constexpr float kGunnerHealth = 15;
constexpr float kHunterHealth = 10;
constexpr float kLaneDroidSpeed = 65;
constexpr std::int32_t kScoutWeave = 30;  // keeps to the middle lane as it weaves
constexpr float kHunterSpeed = 45;
constexpr std::int32_t kHunterWeave = 110;  // sweeps nearly the whole track from above
constexpr float kBoltSpeed = 170;
constexpr float kBoltLength = 30;
constexpr float kBoltRadius = 4;

// Asteroid streams: small, quick and all at one speed, so a stream keeps its spacing.
constexpr vx::Vec3 kStreamStart{0, kTrackY, 1000};
constexpr float kStreamStartDelay = 3;
constexpr float kStreamInterval = 7;
constexpr float kPebbleSize = 30;
constexpr float kPebbleBody = 24;
constexpr float kStreamSpeed = 95;

// Fighter jets: near enough to read, far enough that their rockets can be dodged.
constexpr float kJetSize = 46;
constexpr float kJetBody = 32;
// The fuselage rides behind the jet's firing point, so a rocket leaves clear of its own jet.
constexpr float kJetTail = 40;
constexpr float kJetRocketSpeed = 160;

// Sphere rings: the lane's traffic passes through the ring's hole untouched.
constexpr std::int32_t kOrbs = 5;
constexpr float kRingRadius = 70;
constexpr float kOrbSize = 26;
constexpr float kOrbRadius = 12;
constexpr std::int32_t kRingRoll = 25;
constexpr float kOrbSpin = 60;

// A switched-off holder whose children are the templates a spawner copies.
vx::Object& holder(vx::World& world, vx::Object& parent, const char* name) {
  vx::Object& templates = world.create(name, &parent);
  templates.setActive(false);
  return templates;
}

vx::Object& buildDroidBolt(vx::World& world) {
  vx::Object& bolt = world.createTemplate("DroidBolt");
  bolt.setTag("RocketEnemy");
  // A trigger, so it leaves its droid's hull without bursting on it.
  auto& body = bolt.add<vx::CapsuleCollider>();
  body.isTrigger = true;
  body.direction = 2;
  body.radius = kBoltRadius;
  body.height = kBoltLength;
  vx::Object& look = part(world, bolt, "Beam", 1, "capsule", vx::Color::fromBytes(140, 255, 150),
                          vx::Color::fromBytes(40, 255, 90), vx::Shading::Glow);
  look.transform().setLocalScale({6, kBoltLength, 6});
  look.transform().setLocalRotation(vx::eulerDegrees({90, 0, 0}));
  halo(world, bolt, "Glare", kBoltLength * 1.2f, vx::Color::fromBytes(90, 255, 120, 200));
  bolt.add<MoveLifeRotate>().speed = kBoltSpeed;
  return bolt;
}

struct DroidLook {
  vx::Color shell;
  vx::Color glow;
};

// An ordinary droid: it fires bolts down the track while far ahead and travels by its mover.
MoveLifeRotate& droid(vx::World& world, vx::Object& body, const DroidLook& look, float health,
                      vx::Object& bolt) {
  body.setTag("Droids");
  part(world, body, "Shell", kDroidSize, "droid", look.shell, look.glow);
  halo(world, body, "Menace", kDroidSize * 1.6f,
       vx::Color{look.glow.r, look.glow.g, look.glow.b, 0.55f});
  body.add<vx::SphereCollider>().radius = kDroidBodyRadius;
  auto& gun = body.add<DroidFire>();
  gun.Laser = bolt;
  gun.posy = kDroidFireHeight;
  gun.Health = health;
  return body.add<MoveLifeRotate>();
}

vx::Object& rock(vx::World& world, vx::Object& parent, const char* name, vx::Color colour,
                 vx::Color glow) {
  vx::Object& pebble = world.create(name, &parent);
  pebble.setTag("Enemy");
  // A trigger: it meets missiles and the ship, and passes through the rest of the lane's
  // traffic instead of smashing it.
  auto& body = pebble.add<vx::SphereCollider>();
  body.isTrigger = true;
  body.radius = kPebbleBody / 2;
  part(world, pebble, "Rubble", kPebbleSize, "asteroid", colour, glow);
  closeCall(world, pebble, kPebbleBody);
  auto& drift = pebble.add<MoveLifeRotate>();
  drift.speed = kStreamSpeed;
  drift.Rotate = true;
  return pebble;
}

void fighterJet(vx::World& world, vx::Object& environment, vx::Vec3 at, vx::Object& rocket,
                vx::Object& explosion) {
  vx::Object& jet = world.create("FighterJet", &environment);
  jet.transform().setLocalPosition(at);
  auto& pilot = jet.add<EnemyFighterJet>();
  pilot.Rocket = rocket;
  // The jet goes once its fuselage has been shot away.
  jet.add<Destroy>().isBlast = false;

  vx::Object& fuselage = world.create("Fuselage", &jet);
  fuselage.setTag("Enemy");
  fuselage.transform().setLocalPosition({0, 0, kJetTail});
  // A trigger, like the rocks and orbs of the middle lane: missiles find it, and the droids
  // weaving past fly through it rather than crash into it.
  auto& body = fuselage.add<vx::SphereCollider>();
  body.isTrigger = true;
  body.radius = kJetBody / 2;
  vx::Object& hull = part(world, fuselage, "Hull", kJetSize, "ship",
                          vx::Color::fromBytes(120, 36, 48), vx::Color::fromBytes(255, 50, 40));
  // Nose toward the ship.
  hull.transform().setLocalRotation(vx::eulerDegrees({0, 180, 0}));
  vx::Object& engine = halo(world, fuselage, "Afterburner", kJetSize * 0.9f,
                            vx::Color::fromBytes(255, 120, 40, 210), "flare");
  engine.transform().setLocalPosition({0, 0, kJetSize / 2});
  // Shot down or gone with its barrage, it bursts.
  fuselage.add<PlanetDestruction>().Blast = explosion;
}

}  // namespace

void addDroidSpawners(vx::World& world, vx::Object& environment) {
  vx::Object& bolt = buildDroidBolt(world);

  // Down the middle of the lane: six droids, the gunner first, then in turn.
  vx::Object& lane = world.create("DroidLane", &environment);
  vx::Object& droids = holder(world, lane, "DroidHolder");
  vx::Object& scout = world.create("DroidScout", &droids);
  MoveLifeRotate& scoutMover =
      droid(world, scout, {vx::Color::fromBytes(70, 200, 215), vx::Color::fromBytes(0, 170, 220)},
            kScoutHealth, bolt);
  scoutMover.speed = kLaneDroidSpeed;
  scoutMover.isEnemyDroid = true;
  scoutMover.DroidMax = kScoutWeave;
  scoutMover.DroidMin = kScoutWeave;
  vx::Object& gunner = world.create("DroidGunner", &droids);
  droid(world, gunner, {vx::Color::fromBytes(235, 140, 60), vx::Color::fromBytes(255, 90, 0)},
        kGunnerHealth, bolt)
      .speed = kLaneDroidSpeed;
  auto& sender = lane.add<OutBounds>();
  sender.PlanetHolder = droids;
  sender.isEnemyDroid = true;

  // High over the track, sweeping side to side and dropping bolts into the lane below.
  vx::Object& hunter = world.createTemplate("DroidHunter");
  MoveLifeRotate& hunterMover = droid(
      world, hunter, {vx::Color::fromBytes(160, 100, 235), vx::Color::fromBytes(180, 60, 255)},
      kHunterHealth, bolt);
  hunterMover.speed = kHunterSpeed;
  hunterMover.isEnemyDroid = true;
  hunterMover.DroidMax = kHunterWeave;
  hunterMover.DroidMin = kHunterWeave;
  vx::Object& generator = world.create("DroidGenerator", &environment);
  generator.add<EnemyDroidGen>().Droid = hunter;
}

void addAsteroidStreams(vx::World& world, vx::Object& environment) {
  vx::Object& streams = world.create("AsteroidStreams", &environment);
  vx::Object& rocks = holder(world, streams, "AsteroidsHolder");
  rock(world, rocks, "SpaceRock", vx::Color::fromBytes(150, 140, 130),
       vx::Color::fromBytes(70, 40, 20));
  rock(world, rocks, "EmberRock", vx::Color::fromBytes(190, 90, 50),
       vx::Color::fromBytes(255, 80, 10));
  rock(world, rocks, "IceRock", vx::Color::fromBytes(170, 215, 240),
       vx::Color::fromBytes(40, 120, 200));
  auto& spawner = streams.add<EnemyInstantiate>();
  spawner.EnemyPos = kStreamStart;
  spawner.StartDelay = kStreamStartDelay;
  spawner.Interval = kStreamInterval;
  spawner.AsteroidsHolder = rocks;
}

void addFighterJets(vx::World& world, vx::Object& environment, vx::Object& explosion) {
  vx::Object& rocket = world.createTemplate("JetRocket");
  track::enemyRocket(world, rocket, explosion, kJetRocketSpeed);
  fighterJet(world, environment, {-6, kTrackY, 560}, rocket, explosion);
  fighterJet(world, environment, {12, kTrackY, 660}, rocket, explosion);
}

void addSphereLane(vx::World& world, vx::Object& environment) {
  vx::Object& lane = world.create("SphereLane", &environment);
  vx::Object& rings = holder(world, lane, "SphereHolder");
  // The lane tags it "OutBounds" so it drifts slowly and goes after 30 seconds.
  vx::Object& ring = world.create("Sphere", &rings);
  ring.setTag("OutBounds");
  ring.add<Forward>();
  ring.add<Rotator>().speed = kRingRoll;
  for (std::int32_t i = 0; i < kOrbs; ++i) {
    vx::Object& orb = world.create("Sphere", &ring);
    orb.setTag("Enemy");
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kOrbs);
    orb.transform().setLocalPosition(
        {kRingRadius * std::cos(angle), kRingRadius * std::sin(angle), 0});
    const bool warm = i % 2 == 0;
    part(world, orb, "Orb", kOrbSize, "icosphere",
         warm ? vx::Color::fromBytes(255, 90, 200) : vx::Color::fromBytes(80, 220, 255),
         warm ? vx::Color::fromBytes(255, 40, 160) : vx::Color::fromBytes(20, 170, 255),
         vx::Shading::Glow);
    halo(world, orb, "Shine", kOrbSize * 1.8f,
         warm ? vx::Color::fromBytes(255, 60, 190, 150) : vx::Color::fromBytes(60, 200, 255, 150));
    // A trigger, like the streams' rocks: missiles find it, the lane's traffic passes by.
    auto& body = orb.add<vx::SphereCollider>();
    body.isTrigger = true;
    body.radius = kOrbRadius;
    auto& spin = orb.add<Rotation>();
    spin.speed = kOrbSpin;
    spin.yasxis = false;  // each orb draws its own axis
  }
  auto& sender = lane.add<OutBounds>();
  sender.PlanetHolder = rings;
}

}  // namespace game
