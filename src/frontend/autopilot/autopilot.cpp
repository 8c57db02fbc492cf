/*
 * Plays the game by itself: once a frame drive() reads the scene, brings the totals up to date,
 * lets the navigator handle the menus, and then steers and fires if the ship is enabled and alive.
 * bankRun has to come before countDeaths, because a new interface object marks a new run and
 * resets the flags that countDeaths compares against. chooseLane only picks a sideways target,
 * which drive() turns into a steering value, while fire() works the triggers and the bomb.
 * summary() joins the banked runs, the current one and the navigator's counts on request.
 */
#include "frontend/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/input_actions.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// Distances down the track are measured from this fixed z; the ship's own z is not read.
constexpr float kShipZ = 35;
constexpr float kLookAhead = 420;  // how far down the track it pays attention
constexpr float kShipHalfWidth = 26;

bool isThreat(const vx::Object& o) {
  return o.compareTag("Enemy") || o.compareTag("Planets") || o.compareTag("RocketEnemy") ||
         o.compareTag("Droids");
}

bool isPrize(const vx::Object& o) { return o.compareTag("Star") || o.compareTag("PowerUps"); }

Player* findPlayer(vx::World& world) {
  vx::Object* ship = world.findWithTag("Player");
  return ship ? ship->get<Player>() : nullptr;
}

UIManager* findInterface(vx::World& world) {
  vx::Object* manager = world.findWithTag("ManagerUI");
  return manager ? manager->get<UIManager>() : nullptr;
}
}  // namespace

// Collects the threats and prizes in range, then scores 31 lanes from -150 to 150 and returns the
// x of the best one.
float Autopilot::chooseLane(float shipX) const {
  struct Sighting {
    float x;
    float urgency;
    bool threat;
  };
  std::vector<Sighting> sightings;
  for (vx::Object* object : world_.objects()) {
    if (!object->activeInHierarchy() || object->destroyRequested()) continue;
    const bool threat = isThreat(*object);
    if (!threat && !isPrize(*object)) continue;
    const vx::Vec3 at = object->transform().position();
    const float ahead = at.z - kShipZ;
    // Things up to 10 units behind still count, since the ship may be alongside them.
    if (ahead < -10 || ahead > kLookAhead) continue;
    // Urgency runs from 1 at the ship or just behind it to 0 at the edge of sight: 105 units ahead
    // gives 1 - 105/420 = 0.75.
    sightings.push_back({at.x, 1.0f - std::max(ahead, 0.0f) / kLookAhead, threat});
  }
  // With nothing in sight it roams, as players do: stars only come to a ship off the centre.
  if (sightings.empty()) {
    // A swing of 100 units to either side, about nine seconds for a full cycle.
    return 100.0f * static_cast<float>(std::sin(world_.time().time * 0.7));
  }
  // Scores candidate lanes across the track: prizes pull, threats push, both more when near.
  float bestX = shipX;
  float bestScore = -1e9f;
  for (float lane = -150; lane <= 150; lane += 10) {
    // A lane 100 units away costs 2 points, against up to 6 gained for a prize and up to 30 lost
    // for a threat.
    float score = -std::abs(lane - shipX) * 0.02f;  // a little laziness keeps it smooth
    for (const Sighting& s : sightings) {
      const float gap = std::abs(s.x - lane);
      // A threat counts within 44 units of the lane. Squaring makes far ones matter little:
      // urgency 0.5 costs 7.5, urgency 1 costs 30.
      if (s.threat && gap < kShipHalfWidth + 18) score -= 30 * s.urgency * s.urgency;
      if (!s.threat && gap < 18) score += 6 * s.urgency;
    }
    // On a tie the lane with the lower x stays, as it was scored first.
    if (score > bestScore) {
      bestScore = score;
      bestX = lane;
    }
  }
  return bestX;
}

// Holds the triggers while a threat is within 24 units of the ship's x, and bombs when many are
// about. It looks 600 units ahead, further than the steering does, and the crowd counts threats at
// any x.
void Autopilot::fire(float shipX) {
  bool enemyAhead = false;
  int crowd = 0;
  for (vx::Object* object : world_.objects()) {
    if (!object->activeInHierarchy() || object->destroyRequested() || !isThreat(*object)) continue;
    const vx::Vec3 at = object->transform().position();
    if (at.z < kShipZ || at.z > kShipZ + 600) continue;
    ++crowd;
    if (std::abs(at.x - shipX) < 24) enemyAhead = true;
  }
  vx::Input& input = world_.input();
  // The ship's triggers follow key presses and releases, as a keyboard player's would.
  auto hold = [&](vx::Key key, bool& held, bool want) {
    if (want && !held) input.press(key);
    if (!want && held) input.release(key);
    held = want;
  };
  const Player* player = findPlayer(world_);
  // Without a player this is false, so the laser trigger is let go.
  const bool cool = player && player->isCool < 0.8f;
  hold(vx::Key::LeftControl, missileHeld_, enemyAhead);
  hold(vx::Key::LeftAlt, laserHeld_, enemyAhead && cool);

  // Needs six threats and a bomb in stock; the use is counted only if the call reports success.
  if (crowd >= 6 && player && player->NoOfBombs > 0) {
    if (vx::callFromOutside(*findPlayer(world_), "DestroyAllEnemies")) ++summary_.bombsUsed;
  }
}

// Counts each shot once, although it is in the scene for many frames: a shot already in
// projectiles_ is skipped, and entries whose reference has gone empty are dropped first.
void Autopilot::countProjectiles() {
  projectiles_.erase(std::remove_if(projectiles_.begin(), projectiles_.end(),
                                    [](const Seen& s) { return !s.object; }),
                     projectiles_.end());
  for (vx::Object* object : world_.objects()) {
    const bool missile = object->name() == "Missile(Clone)";
    const bool laser = object->name() == "Rocket(Clone)";
    if (!missile && !laser) continue;
    const bool known = std::any_of(projectiles_.begin(), projectiles_.end(),
                                   [&](const Seen& s) { return s.object.get() == object; });
    if (known) continue;
    projectiles_.push_back({vx::Ref<vx::Object>(object)});
    if (missile) ++summary_.missilesFired;
    if (laser) ++summary_.laserShotsFired;
  }
}

// Counts a run when its ship is first seen enabled, and a death only on the change from alive to
// dead. With wasDead_ starting true, the states dead, alive, dead, dead make one death.
void Autopilot::countDeaths() {
  Player* player = findPlayer(world_);
  if (!player || !player->enabled()) return;
  if (!runCounted_) {
    ++summary_.runs;
    runCounted_ = true;
  }
  if (player->dead && !wasDead_) ++summary_.deaths;
  wasDead_ = player->dead;
}

// While the interface object stays the same, its counters are copied, not added, so calling this
// repeatedly is harmless. When it changes, the last copy is banked: a run that ended on 40 stars
// adds 40, and the new run starts from 0.
void Autopilot::bankRun(UIManager* ui) {
  if (ui == run_.get()) {
    if (ui) {
      runStars_ = ui->score;
      runDestruction_ = ui->DistanceOfShoot;
    }
    return;
  }
  // The scene was loaded again: the last run's counters are as they were a frame ago.
  bankedStars_ += runStars_;
  bankedDestruction_ += runDestruction_;
  runStars_ = 0;
  runDestruction_ = 0;
  run_ = ui;
  wasDead_ = true;
  runCounted_ = false;
}

void Autopilot::drive() {
  ++summary_.frames;
  UIManager* ui = findInterface(world_);
  bankRun(ui);
  countProjectiles();
  if (ui) summary_.bestHit = std::max(summary_.bestHit, ui->DisplayKill);
  countDeaths();
  navigator_.drive();
  Player* player = findPlayer(world_);
  if (!player || !player->enabled() || player->dead) return;
  const float shipX = player->object().transform().position().x;
  const float target = chooseLane(shipX);
  // Full steering from 25 units off the target, easing as the ship nears it: 10 units off gives
  // 0.4. This keeps it from swinging across the lane.
  const float steer = std::clamp((target - shipX) / 25.0f, -1.0f, 1.0f);
  // The player's control setting decides which input is driven: the tilt reading, or the inputX
  // field directly.
  if (player->ButtonOrTilt) {
    world_.input().acceleration.x = steer;
  } else {
    vx::setFromOutside(*player, "inputX", steer);
  }
  fire(shipX);
}

const Autopilot::Summary& Autopilot::summary() {
  // Picks up what was scored since the last drive(), or banks the run if the scene has changed
  // since; hence this method is not const.
  bankRun(findInterface(world_));
  summary_.stars = bankedStars_ + runStars_;
  summary_.destruction = bankedDestruction_ + runDestruction_;
  const RunNavigator::Counts& taps = navigator_.counts();
  summary_.revives = taps.revives;
  summary_.restarts = taps.restarts;
  summary_.galaxiesCleared = taps.galaxiesCleared;
  summary_.objectsCreated = world_.objectsCreated();
  summary_.objectsDestroyed = world_.objectsDestroyed();
  return summary_;
}

std::string Autopilot::describeSummary() {
  const Summary& s = summary();
  std::ostringstream out;
  out << "frames = " << s.frames << "\n"
      << "stars = " << s.stars << "\n"
      << "destruction = " << s.destruction << "\n"
      << "best hit = " << s.bestHit << "\n"
      << "runs = " << s.runs << "\n"
      << "deaths = " << s.deaths << "\n"
      << "revives = " << s.revives << "\n"
      << "restarts = " << s.restarts << "\n"
      << "galaxies cleared = " << s.galaxiesCleared << "\n"
      << "missiles fired = " << s.missilesFired << "\n"
      << "laser shots fired = " << s.laserShotsFired << "\n"
      << "bombs used = " << s.bombsUsed << "\n"
      << "objects created = " << s.objectsCreated << "\n"
      << "objects destroyed = " << s.objectsDestroyed << "\n";
  return out.str();
}

}  // namespace game
