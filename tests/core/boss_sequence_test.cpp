/*
 * Tests how the controller sends the boss: it clears the track, sets the stage, lays rows of
 * markers and then creates the boss. Each template carries a behaviour that records its copies as
 * they wake, so the tests compare names, positions and frame numbers in one shared list. The
 * fixture turns off waves and environment changes, which leaves only the boss's own objects in
 * that list. Timings assume 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/track_world.h"

namespace game {
namespace {

// A snapshot taken on waking, so the record still holds after the object moves or is destroyed.
struct Arrival {
  std::string name;
  vx::Vec3 at;
  vx::Quat rotation;
  std::int64_t frame;
};

// Notes every copy of the boss's templates as it appears.
class Arrived : public vx::Behaviour<Arrived> {
 public:
  // Null until proto sets it, which is after add returns. Copies carry the pointer along, so they
  // all write to the fixture's one list.
  std::vector<Arrival>* log = nullptr;
  void awake() override {
    if (log) {
      log->push_back({object().name(), transform().position(), transform().rotation(),
                      world().time().frameCount});
    }
  }
  static void describe(vx::TypeBuilder<Arrived>& t) { t.name("Arrived"); }
};

class BossSequenceTest : public testing::TrackWorld {
 protected:
  BossSequenceTest() {
    spawner.setTag("GameController");
    // A turned spawner tells apart what takes the spawner's rotation, the boss, from what is
    // created unrotated, the markers and the stage.
    spawner.transform().setRotation(vx::eulerDegrees({0, 180, 0}));
    controller.BossKiEnterence = proto("BossKiEnterence");
    controller.Enviroment = proto("Enviroment");
    controller.Boss = proto("Boss");
    // No waves and no environment changes: only the boss's own objects appear.
    ui.Missile = 0;
    step();
  }

  vx::Ref<vx::Object> proto(const std::string& name) {
    vx::Object& made = world.createTemplate(name);
    made.add<Arrived>().log = &arrivals;
    return made;
  }
  vx::Object& onTrack(const std::string& name, const std::string& tag) {
    vx::Object& object = world.create(name);
    object.setTag(tag);
    return object;
  }
  // Keeps the order of creation, which the row checks index into. Copies are named after their
  // template with "(Clone)" added, so callers must pass that full name.
  std::vector<Arrival> named(const std::string& name) const {
    std::vector<Arrival> out;
    for (const Arrival& a : arrivals) {
      if (a.name == name) out.push_back(a);
    }
    return out;
  }
  std::vector<Arrival> markers() const { return named("BossKiEnterence(Clone)"); }

  std::vector<Arrival> arrivals;
  vx::Object& spawner = world.create("GameController");
  GameController& controller = spawner.add<GameController>();
};

TEST_F(BossSequenceTest, SendingTheBossClearsTheTrackOfWhatIsOnItNow) {
  const vx::Ref<vx::Object> belt = onTrack("AsteroidBelt(Clone)", "PlanetMids");
  const vx::Ref<vx::Object> squadron = onTrack("DroneSquadron(Clone)", "DroidContainer");
  const vx::Ref<vx::Object> enemy = onTrack("EnemyJelly02(Clone)", "Enemy");
  const vx::Ref<vx::Object> planet = onTrack("EnemyPlanet(Clone)", "Planets");
  const vx::Ref<vx::Object> droid = onTrack("DroidShip", "Droids");
  const vx::Ref<vx::Object> star = onTrack("Star(Clone)", "Star");
  const vx::Ref<vx::Object> rocket = onTrack("EnemyRocket", "RocketEnemy");

  controller.BossBejho();
  EXPECT_TRUE(controller.bossBejhDiya);
  // Created after the call but before the frame ends: it survives, so the objects to remove are
  // picked during the call and not when the frame is cleaned up.
  const vx::Ref<vx::Object> lateEnemy = onTrack("EnemyJelly02(Clone)", "Enemy");
  step();

  // A reference turns false once its object is gone, so these can be tested after the step that
  // removes them.
  for (const auto* gone : {&belt, &squadron, &enemy, &planet, &droid}) EXPECT_FALSE(*gone);
  EXPECT_TRUE(star);
  EXPECT_TRUE(rocket);
  EXPECT_TRUE(lateEnemy);
}

// The two belts share a tag, and the one created first goes. Code that relies on this clearing
// must not expect it to empty a tag.
TEST_F(BossSequenceTest, OnlyOneEnvironmentOfEachTagIsRemoved) {
  const vx::Ref<vx::Object> first = onTrack("AsteroidBelt(Clone)", "PlanetMids");
  const vx::Ref<vx::Object> second = onTrack("AsteroidBelt(Clone)", "PlanetMids");
  controller.BossBejho();
  step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(BossSequenceTest, TheStageIsSetAtOnceAndTheBossArrivesAfterTwentyEightMarkers) {
  const std::int64_t began = world.time().frameCount;
  controller.BossBejho();
  // Seen before any step has run: the routine runs up to its first wait inside the call itself.
  ASSERT_EQ(markers().size(), 1u);
  EXPECT_EQ(markers()[0].at, (vx::Vec3{30, -300, 80}));
  EXPECT_EQ(markers()[0].rotation, vx::identityRotation());
  ASSERT_EQ(named("Enviroment(Clone)").size(), 1u);
  EXPECT_EQ(named("Enviroment(Clone)")[0].at, (vx::Vec3{0, 0, 0}));
  EXPECT_EQ(named("Enviroment(Clone)")[0].rotation, vx::identityRotation());

  // 2.8 s is 168 frames, just short of the boss at 174. By then all markers are down: 1 at the
  // start plus 3 passes of 3 rows of 3, which makes 28.
  stepSeconds(2.8);
  EXPECT_EQ(markers().size(), 28u);
  EXPECT_TRUE(named("Boss(Clone)").empty());
  stepSeconds(0.2);
  const std::vector<Arrival> bosses = named("Boss(Clone)");
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0].at, (vx::Vec3{-129, -275, 1000}));
  EXPECT_EQ(bosses[0].rotation, spawner.transform().rotation());
  // 1 s, six pauses of 0.15 s and 1 s: 2.9 s of 60 frames each.
  EXPECT_EQ(bosses[0].frame - began, 174);

  // Five more seconds show that the sequence ends and does not repeat.
  stepSeconds(5);
  EXPECT_EQ(named("Boss(Clone)").size(), 1u);
  EXPECT_EQ(markers().size(), 28u);
}

TEST_F(BossSequenceTest, EachPassLaysThreeRowsAcrossTheShipsLine) {
  controller.BossBejho();
  stepSeconds(2);
  const std::vector<Arrival> laid = markers();
  ASSERT_EQ(laid.size(), 28u);
  const float rows[] = {180, 280, 380};
  const float xs[] = {-50, 0, 30};
  for (std::size_t i = 1; i < laid.size(); ++i) {
    // Entry 0 is the lone first marker, so counting starts at 1. For i = 14, (14 - 1) / 3 % 3 is 1
    // and (14 - 1) % 3 is 1, giving row 280 and x 0.
    const std::size_t row = (i - 1) / 3 % 3;
    EXPECT_EQ(laid[i].at, (vx::Vec3{xs[(i - 1) % 3], -300, rows[row]})) << i;
    EXPECT_EQ(laid[i].rotation, vx::identityRotation());
  }
  // No pause between a pass's last row and the next pass's first.
  EXPECT_EQ(laid[9].frame, laid[10].frame);
  EXPECT_EQ(laid[18].frame, laid[19].frame);
  // From one row to the next within a pass is 0.15 s, or 9 frames.
  EXPECT_EQ(laid[4].frame - laid[1].frame, 9);
}

// The second call comes half a second into the first sequence and neither cancels the other, so
// each total doubles: 2 x 28 markers is 56.
TEST_F(BossSequenceTest, SendingItTwiceBringsTwoBosses) {
  controller.BossBejho();
  step(30);
  controller.BossBejho();
  stepSeconds(4);
  EXPECT_EQ(named("Boss(Clone)").size(), 2u);
  EXPECT_EQ(markers().size(), 56u);
  EXPECT_EQ(named("Enviroment(Clone)").size(), 2u);
}

TEST_F(BossSequenceTest, TheEnvironmentCycleStopsOnceTheBossIsSent) {
  ui.Missile = 2;
  step(3);
  const std::int32_t changes = controller.MaxPlayed;
  controller.BossBejho();
  // 130 s is longer than a full round of environment waits, 30 + 77 + 15 = 122 s, so a cycle still
  // running would have raised the count.
  stepSeconds(130);
  EXPECT_EQ(controller.MaxPlayed, changes);
}

// Looks the routine up by its registered name and argument count, then passes the argument as a
// generic value. Calling it only makes the routine; nothing runs until startRoutine takes
// ownership of it.
TEST_F(BossSequenceTest, ThePreparationCanBeStartedByNameWithItsStep) {
  const vx::Value step0[] = {vx::Value{std::int32_t{0}}};
  const vx::OperationInfo* prepare = controller.typeInfo().operation("BossBejhnayKiTayari", 1);
  ASSERT_NE(prepare, nullptr);
  ASSERT_TRUE(prepare->makesRoutine);
  controller.startRoutine(std::move(prepare->call(controller, step0).routine));
  EXPECT_EQ(markers().size(), 1u);
  stepSeconds(3);
  EXPECT_EQ(named("Boss(Clone)").size(), 1u);
}

// Four rows of three, with the rows 280 and 380 laid twice. Only the first row exists before time
// moves, and neither a boss nor a stage follows.
TEST_F(BossSequenceTest, TheFinaleLaysTwelveMarkersOverTwoFixedSteps) {
  controller.BossKJaneKiKhushi();
  ASSERT_EQ(markers().size(), 3u);
  for (const Arrival& marker : markers()) EXPECT_EQ(marker.at.z, 280);
  step(10);
  const std::vector<Arrival> laid = markers();
  ASSERT_EQ(laid.size(), 12u);
  const float rows[] = {280, 380, 280, 380};
  const float xs[] = {-50, 0, 30};
  for (std::size_t i = 0; i < laid.size(); ++i) {
    EXPECT_EQ(laid[i].at, (vx::Vec3{xs[i % 3], -300, rows[i / 3]})) << i;
  }
  EXPECT_TRUE(named("Boss(Clone)").empty());
  EXPECT_TRUE(named("Enviroment(Clone)").empty());
}

}  // namespace
}  // namespace game
