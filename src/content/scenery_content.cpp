#include "content/scenery_content.h"

#include "content/track_parts.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"
#include "world/background_buildings.h"
#include "world/forward.h"
#include "world/move_up.h"
#include "world/rotation.h"
#include "world/rotator.h"

namespace game {

namespace {

using track::dress;
using track::halo;

// Quick enough that a structure clears the view in about twenty seconds.
constexpr float kDriftSpeed = 45;
constexpr std::int32_t kStationRoll = 12;
// Used for the Rotation on the station's lamp; neither the spire's Beacon nor FarBeacon takes its
// speed from here.
constexpr float kBeaconSpin = 40;

// A piece `size` units along each axis in the world, under an unscaled structure.
vx::Object& block(vx::World& world, vx::Object& parent, const char* name, vx::Vec3 size,
                  vx::Vec3 at, const char* mesh, vx::Color colour, vx::Color glow,
                  vx::Shading shading = vx::Shading::Lit) {
  vx::Object& piece = world.create(name, &parent);
  piece.transform().setLocalScale(size);
  piece.transform().setLocalPosition(at);
  dress(piece, mesh, colour, glow, shading);
  return piece;
}

// The structures are sent at about the height the view is taken from on a phone held upright;
// drawn there, they would loom through the picture and over the counters. Their bodies ride this
// far above, so they make a skyline over the far end of the track and pass over the top edge.
constexpr float kSkylineLift = 240;

// A structure drifts toward the ship by its own mover; the clearing volume behind the ship
// meets its trigger and takes it away. Its pieces hang on the body this returns.
vx::Object& structure(vx::World& world, vx::Object& parent, const char* name, vx::Vec3 extent) {
  vx::Object& root = world.create(name, &parent);
  root.add<Forward>().speed = kDriftSpeed;
  auto& reach = root.add<vx::BoxCollider>();
  reach.isTrigger = true;
  reach.size = extent;
  root.setActive(false);
  vx::Object& body = world.create("Body", &root);
  body.transform().setLocalPosition({0, kSkylineLift, 0});
  return body;
}

// Heights count from the root's centre. The shaft, 180 tall at 0, ends at 90; the crown, 50 tall
// at 115, runs from 90 to 140, so the two meet, and the flare at 145 sits just over the tip.
// Resizing one piece means moving those above it.
void buildSpire(vx::World& world, vx::Object& skyline) {
  vx::Object& spire = structure(world, skyline, "Spire", {40, 240, 40});
  const vx::Color steel = vx::Color::fromBytes(70, 82, 105);
  block(world, spire, "Shaft", {28, 180, 28}, {0, 0, 0}, "cylinder", steel,
        vx::Color::fromBytes(30, 90, 200));
  block(world, spire, "Crown", {40, 50, 40}, {0, 115, 0}, "cone", steel,
        vx::Color::fromBytes(40, 110, 255));
  // At 32 across against the shaft's 28, each band stands out 2 units all round instead of being
  // buried inside.
  for (const float y : {-50.0f, 0.0f, 50.0f}) {
    block(world, spire, "Lights", {32, 5, 32}, {0, y, 0}, "cylinder",
          vx::Color::fromBytes(255, 200, 110), vx::Color::fromBytes(255, 170, 60),
          vx::Shading::Glow);
  }
  vx::Object& beacon =
      halo(world, spire, "Beacon", 40, vx::Color::fromBytes(255, 60, 60, 230), "flare");
  beacon.transform().setLocalPosition({0, 145, 0});
}

// The parts stack without gaps: the lower block spans -90 to 30, the upper one 30 to 100 and the
// mast 100 to 140.
void buildTower(vx::World& world, vx::Object& skyline) {
  vx::Object& tower = structure(world, skyline, "Tower", {70, 200, 70});
  const vx::Color hull = vx::Color::fromBytes(90, 92, 110);
  block(world, tower, "Block", {60, 120, 60}, {0, -30, 0}, "box", hull,
        vx::Color::fromBytes(40, 40, 70));
  block(world, tower, "Upper", {40, 70, 40}, {0, 65, 0}, "box", hull,
        vx::Color::fromBytes(40, 40, 70));
  // Bands of lit windows facing the ship.
  for (const float y : {-70.0f, -40.0f, -10.0f, 20.0f, 60.0f, 80.0f}) {
    // The bands above 30 belong to the narrower upper block: 34 on a width of 40, and 54 on 60
    // below, leave a margin of 3 on either side.
    const float width = y > 30 ? 34 : 54;
    block(world, tower, "Windows", {width, 6, 2}, {0, y, -31}, "box",
          vx::Color::fromBytes(120, 230, 255), vx::Color::fromBytes(60, 200, 255),
          vx::Shading::Glow);
  }
  auto& mast = block(world, tower, "Mast", {4, 40, 4}, {0, 120, 0}, "cylinder", hull,
                     vx::Color::fromBytes(255, 80, 80));
  // The tip is a child of the mast and inherits its scale, so 0.6 along y becomes 0.6 * 40 = 24
  // units above the mast's centre, 4 past its top.
  halo(world, mast, "Tip", 30, vx::Color::fromBytes(255, 70, 70, 220), "flare")
      .transform()
      .setLocalPosition({0, 0.6f, 0});
}

void buildStation(vx::World& world, vx::Object& skyline) {
  vx::Object& station = structure(world, skyline, "Station", {160, 160, 40});
  const vx::Color plating = vx::Color::fromBytes(180, 185, 200);
  block(world, station, "Hub", {44, 44, 44}, {0, 0, 0}, "icosphere", plating,
        vx::Color::fromBytes(60, 80, 120));
  // The ring faces the ship and turns slowly about the line of travel.
  vx::Object& wheel = world.create("Wheel", &station);
  // The rim and spokes hang on a wheel of their own, so the turning leaves the hub, the lamp and
  // the root's trigger still.
  wheel.add<Rotator>().speed = kStationRoll;
  vx::Object& rim = block(world, wheel, "Rim", {150, 150, 150}, {0, 0, 0}, "torus", plating,
                          vx::Color::fromBytes(80, 170, 255));
  rim.transform().setLocalRotation(vx::eulerDegrees({90, 0, 0}));
  // Each spoke is a full diameter through the hub, so three of them 60 degrees apart make six
  // arms.
  for (const float angle : {0.0f, 60.0f, 120.0f}) {
    vx::Object& spoke = block(world, wheel, "Spoke", {6, 140, 6}, {0, 0, 0}, "cylinder", plating,
                              vx::Color::fromBytes(50, 60, 90));
    spoke.transform().setLocalRotation(vx::eulerDegrees({0, 0, angle}));
  }
  // The hub's front is at z -22 and the lamp spans -32 to -16, so it shows as a dome on the side
  // facing the ship.
  vx::Object& lamp = block(world, station, "Lamp", {16, 16, 16}, {0, 0, -24}, "icosphere",
                           vx::Color::fromBytes(120, 220, 255), vx::Color::fromBytes(60, 200, 255),
                           vx::Shading::Glow);
  lamp.add<Rotation>().speed = kBeaconSpin;
  halo(world, station, "Glint", 70, vx::Color::fromBytes(90, 190, 255, 160));
}

void buildBeacon(vx::World& world, vx::Object& scenery) {
  // Unlike the structures, it gets no Forward and no trigger, and it is left active.
  vx::Object& beacon = world.create("FarBeacon", &scenery);
  beacon.transform().setPosition({-240, 380, 2300});
  auto& sprite = beacon.add<vx::SpriteRenderer>();
  sprite.sprite = "glow";
  sprite.size = {420, 420};
  beacon.add<moveUp>();
}

}  // namespace

void buildScenery(vx::World& world, vx::Object& spawner) {
  vx::Object& scenery = world.create("Scenery", &spawner);
  vx::Object& skyline = world.create("Skyline", &scenery);
  buildSpire(world, skyline);
  buildTower(world, skyline);
  buildStation(world, skyline);
  skyline.add<BackgroundBuildings>();
  buildBeacon(world, scenery);
}

}  // namespace game
