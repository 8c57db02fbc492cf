/*
 * Five endless routines run side by side: one for waves, three for star lanes and one for the
 * environment cycle. Each polls the interface manager and yields while its conditions fail, so
 * none needs to be restarted after a pause or a lost ship. BossBejho raises bossBejhDiya, which
 * holds back only the environment loop; waves and stars carry on during the boss's entrance. The
 * entrance and the finale are short routines that share markerRow.
 */
#include "core/game_controller.h"

#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kFewestMissiles = 2;  // waves and environments wait for an armed ship
constexpr std::int32_t kShortestWave = 7;
constexpr std::int32_t kLongestWave = 11;
constexpr std::int32_t kWaveDraws = 6;  // draws past the end of Objects leave a pass empty
constexpr double kStarPause = 4;
constexpr float kCentreHalfWidth = 20;  // first galaxy: stars wait until the ship leaves it

// removeElse is searched for only when nothing carries the removeFirst tag, so a step removes one
// object at most.
struct EnvironmentStep {
  const char* removeFirst;
  const char* removeElse;
  double seconds;
};
// The row index is also the index into Enemies: row 1 creates Enemies[1] and keeps it for 77
// seconds.
constexpr EnvironmentStep kCycle[] = {
    {"DroidContainer", "PlanetMids", 30},
    {"PlanetMids", "DroidContainer", 77},
    {"DroidContainer", "PlanetMids", 15},
};

// The boss's entrance: rows of markers along the ship's line, then the boss far down the track.
constexpr float kMarkerXs[] = {-50, 0, 30};
constexpr float kShipHeight = -300;
constexpr vx::Vec3 kFirstMarker{30, kShipHeight, 80};
constexpr float kEntranceRows[] = {180, 280, 380};
constexpr int kEntrancePasses = 3;
constexpr double kRowPause = 0.15;
constexpr double kStepPause = 1;
constexpr vx::Vec3 kBossArrival{-129, -275, 1000};
constexpr float kFinaleRows[] = {280, 380};
constexpr int kFinalePasses = 2;
}  // namespace

void GameController::start() {
  startRoutine(ObjectWaves(0, 0));
  // The lanes' x edges are -145 to -75, -50 to 50 and 75 to 145, which leaves gaps of 25 between
  // them.
  startRoutine(coinWave(-145, -75));
  startRoutine(coinWave(-50, 50));
  startRoutine(coinWave(75, 145));
  startRoutine(EnviromentControl());
  player = world().findWithTag("Player");
}

// Searches again on each call until the manager turns up, then keeps it. Callers must accept null
// until then.
UIManager* GameController::ui() {
  if (!ui_) {
    if (vx::Object* manager = world().findWithTag("ManagerUI")) ui_ = manager->get<UIManager>();
  }
  return ui_.get();
}

vx::Routine GameController::ObjectWaves(std::int32_t /*min*/, std::int32_t /*max*/) {
  for (;;) {
    const UIManager* manager = ui();
    // An open TimePanel holds the waves back, and the check is repeated on the next frame.
    if (!manager || (manager->TimePanel && manager->TimePanel->activeSelf())) {
      co_await vx::NextFrame{};
      continue;
    }
    if (manager->Missile < kFewestMissiles) {
      co_await vx::WaitFrames{2};
      continue;
    }
    vx::Random& random = world().random();
    // The upper bound is exclusive, hence the + 1: the result is a whole number from 7 to 11.
    const std::int32_t interval = random.range(kShortestWave, kLongestWave + 1);
    const vx::Object* ship = world().findWithTag("Player");
    const Player* shipPlayer = ship ? ship->get<Player>() : nullptr;
    if (shipPlayer && !shipPlayer->dead) {
      const std::int32_t r = random.range(0, kWaveDraws);
      // With four Objects, draws 0 to 3 send something and 4 and 5 send nothing. The test also
      // protects Objects[0] below, as an empty list never passes it.
      if (r < static_cast<std::int32_t>(Objects.size())) {
        // The first galaxy only ever sends the first wave object.
        const vx::Ref<vx::Object>& pick =
            manager->Level_Handler < 1 ? Objects[0] : Objects[static_cast<std::size_t>(r)];
        if (pick) world().instantiate(*pick, spwanPosition, vx::identityRotation());
      }
      // An empty draw waits the full interval too, so it shows as a longer gap between waves.
      co_await vx::WaitSeconds{static_cast<double>(interval)};
    }
    // With a dead or absent ship this is the only wait of the pass; without it the loop would spin
    // and never give the frame back.
    co_await vx::WaitFrames{3};
  }
}

vx::Routine GameController::coinWave(std::int32_t max, std::int32_t min) {
  for (;;) {
    if (!player) player = world().findWithTag("Player");
    const UIManager* manager = ui();
    const Player* ship = player ? player->get<Player>() : nullptr;
    if (!manager || !ship) {
      co_await vx::NextFrame{};
      continue;
    }
    // On the first galaxy a ship at x = 15 gets no stars, while one at x = 21 does.
    if (manager->Level_Handler <= 0) {
      const float x = player->transform().position().x;
      if (x >= -kCentreHalfWidth && x <= kCentreHalfWidth) {
        co_await vx::NextFrame{};
        continue;
      }
    }
    if (ship->dead) {
      co_await vx::WaitFrames{2};
      continue;
    }
    dropStar(max, min);
    co_await vx::WaitSeconds{kStarPause};
    co_await vx::WaitFrames{2};
  }
}

void GameController::dropStar(std::int32_t max, std::int32_t min) {
  vx::Random& random = world().random();
  const std::int32_t x = random.range(min, max);
  const vx::Vec3 at{static_cast<float>(x), spwanPosition.y, spwanPosition.z};
  // skip is 0 or 1 and only 0 drops a star, unless firstGame is set, when no pass is skipped.
  const std::int32_t skip = random.range(0, 2);
  const UIManager* manager = ui();
  if (coin && ((manager && manager->firstGame) || skip == 0)) {
    world().instantiate(*coin, at, vx::eulerDegrees(CoinRotation));
  }
}

vx::Routine GameController::EnviromentControl() {
  for (;;) {
    const UIManager* manager = ui();
    if (!manager || manager->Missile < kFewestMissiles) {
      co_await vx::NextFrame{};
      continue;
    }
    // Read only between environments: a boss sent during a 77 second stay is noticed here once
    // that wait is over.
    if (bossBejhDiya) {
      co_await vx::WaitFrames{2};
      continue;
    }
    ++MaxPlayed;
    // DushmanNumber is a described field, so it is checked before it indexes kCycle.
    if (DushmanNumber >= 0 && DushmanNumber < 3) {
      const auto current = static_cast<std::size_t>(DushmanNumber);
      const EnvironmentStep& step = kCycle[current];
      replaceEnvironment(step.removeFirst, step.removeElse, current);
      // Moved on before the wait, so during a stay it already names the next environment; after 2
      // it returns to 0. beenHere is true only for the stay of environment 0.
      DushmanNumber = (DushmanNumber + 1) % 3;
      beenHere = current == 0;
      co_await vx::WaitSeconds{step.seconds};
    }
    co_await vx::WaitFrames{2};
  }
}

// The old environment is looked up before the new one is created, so a new one with the same tag
// can't be taken for it. If Enemies is too short or the slot is empty, the old one still goes and
// nothing replaces it.
void GameController::replaceEnvironment(const char* firstTag, const char* secondTag,
                                        std::size_t next) {
  vx::Object* old = world().findWithTag(firstTag);
  if (!old) old = world().findWithTag(secondTag);
  if (old) world().destroy(*old);
  if (next < Enemies.size() && Enemies[next]) {
    world().instantiate(*Enemies[next], {0, 0, 0}, transform().rotation());
  }
}

void GameController::BossBejho() {
  startRoutine(BossBejhnayKiTayari(0), "BossBejhnayKiTayari");
  bossBejhDiya = true;
}

// A small state machine: i is the step to begin with, and 3 ends it. Started at 0, it clears the
// track, waits 1 second, lays markers for 0.9 seconds, waits another second and creates the boss
// about 2.9 seconds in.
vx::Routine GameController::BossBejhnayKiTayari(std::int32_t i) {
  while (i >= 0 && i < 3) {
    if (i == 0) {
      // Clearing comes first, because it destroys by tag and could otherwise take the boss's own
      // environment with it.
      clearForBoss();
      if (BossKiEnterence)
        world().instantiate(*BossKiEnterence, kFirstMarker, vx::identityRotation());
      if (Enviroment) world().instantiate(*Enviroment, {0, 0, 0}, vx::identityRotation());
      i = 1;
    } else if (i == 1) {
      // Each pass pauses twice, not after its third row, so that row and the next pass's first
      // appear together. Three passes of three rows make 27 markers.
      for (int pass = 0; pass < kEntrancePasses; ++pass) {
        markerRow(kEntranceRows[0]);
        co_await vx::WaitSeconds{kRowPause};
        markerRow(kEntranceRows[1]);
        co_await vx::WaitSeconds{kRowPause};
        markerRow(kEntranceRows[2]);
      }
      i = 2;
    } else {
      if (Boss) world().instantiate(*Boss, kBossArrival, transform().rotation());
      i = 3;
    }
    co_await vx::WaitSeconds{kStepPause};
  }
}

void GameController::clearForBoss() {
  if (vx::Object* environment = world().findWithTag("PlanetMids")) world().destroy(*environment);
  if (vx::Object* droids = world().findWithTag("DroidContainer")) world().destroy(*droids);
  // Only what is on the track now: whatever comes later is the boss fight's own.
  for (const char* tag : {"Enemy", "Planets", "Droids"}) {
    for (vx::Object* object : world().findAllWithTag(tag)) world().destroy(*object);
  }
}

// Lays three markers across the track at distance z, or nothing when the scene supplies no marker.
void GameController::markerRow(float z) {
  if (!BossKiEnterence) return;
  for (const float x : kMarkerXs) {
    world().instantiate(*BossKiEnterence, {x, kShipHeight, z}, vx::identityRotation());
  }
}

// Started by name, so the string must match the one describe registers for BossKiTabahi.
void GameController::BossKJaneKiKhushi() { startRoutine("BossKiTabahi"); }

// Rows at 280 and 380 are one fixed step apart, and two passes lay 12 markers.
vx::Routine GameController::BossKiTabahi() {
  for (int pass = 0; pass < kFinalePasses; ++pass) {
    markerRow(kFinaleRows[0]);
    co_await vx::NextFixedStep{};
    markerRow(kFinaleRows[1]);
  }
  co_await vx::NextFrame{};
}

void GameController::describe(vx::TypeBuilder<GameController>& t) {
  t.name("GameController")
      .field("BossKiEnterence", &GameController::BossKiEnterence)
      .field("Enviroment", &GameController::Enviroment)
      .field("bossBejhDiya", &GameController::bossBejhDiya)
      .field("Boss", &GameController::Boss)
      .field("player", &GameController::player)
      .field("Enemies", &GameController::Enemies)
      .field("beenHere", &GameController::beenHere)
      .field("DushmanNumber", &GameController::DushmanNumber)
      .field("CoinDelay", &GameController::CoinDelay)
      .field("CoinStartDelay", &GameController::CoinStartDelay)
      .field("CoinInsDelay", &GameController::CoinInsDelay)
      .field("spwanPosition", &GameController::spwanPosition)
      .field("CoinRotation", &GameController::CoinRotation)
      .field("Objects", &GameController::Objects)
      .field("coin", &GameController::coin)
      .field("MaxPlayed", &GameController::MaxPlayed)
      .field("playerPos", &GameController::playerPos)
      .op("ObjectWaves", &GameController::ObjectWaves)
      .op("coinWave", &GameController::coinWave)
      .op("EnviromentControl", &GameController::EnviromentControl)
      .op("BossBejho", &GameController::BossBejho)
      .op("BossBejhnayKiTayari", &GameController::BossBejhnayKiTayari)
      .op("BossKJaneKiKhushi", &GameController::BossKJaneKiKhushi)
      .op("BossKiTabahi", &GameController::BossKiTabahi);
}

}  // namespace game
