// The vibration in the real game scene, on a device that can vibrate: a hit taken, the ship's
// death and the bomb each buzz their own way, nothing else does, the stored switch silences it,
// and a device without a motor gets neither the vibration nor its switch.
#include "content/ship_vibration.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "content/vibration_switch.h"
#include "core/player.h"
#include "interface/progress_keys.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

using Pattern = std::vector<int>;

class RecordedMotor : public vx::HapticsBackend {
 public:
  explicit RecordedMotor(std::vector<Pattern>* felt) : felt_(felt) {}
  void vibrate(std::span<const int> pattern) override {
    felt_->emplace_back(pattern.begin(), pattern.end());
  }

 private:
  std::vector<Pattern>* felt_;
};

template <std::size_t N>
Pattern pattern(const std::array<int, N>& buzz) {
  return Pattern(buzz.begin(), buzz.end());
}

class ShipVibrationTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void load(bool motor = true, bool switchedOn = true) {
    if (motor) world.haptics().setBackend(std::make_unique<RecordedMotor>(&felt));
    if (!switchedOn) world.settings().setInt(kVibrationKey, 0);
    write(world.settings(), keys::NoOfBombs, 2);
    registerScenes(world);
    world.loadScene(kGameSceneIndex);
  }
  void begin(bool motor = true, bool switchedOn = true) {
    load(motor, switchedOn);
    startRun(world, Controls::Buttons);
    step(5);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  Player& player() { return *world.findWithTag("Player")->get<Player>(); }
  // Something of that tag handed straight to the ship's contact handler, then a frame.
  void hitBy(const char* tag) {
    vx::Object& thing = world.create("Thing");
    thing.setTag(tag);
    thing.transform().setPosition({0, -300, 60});
    thing.add<vx::SphereCollider>().isTrigger = true;
    player().onTriggerEnter(*thing.get<vx::Collider>());
    step();
  }

  std::vector<Pattern> felt;
  vx::World world{vx::WorldOptions{.seed = 1, .settings = {}}};
};

TEST_F(ShipVibrationTest, AHitTakenBuzzesShortlyAndFlyingAloneNever) {
  begin();
  step(120);
  EXPECT_TRUE(felt.empty());
  hitBy("Enemy");
  ASSERT_EQ(felt.size(), 1u);
  EXPECT_EQ(felt[0], pattern(kHitBuzz));
  // Stars and pickups that add health are felt by nobody.
  hitBy("Star");
  hitBy("Untagged");
  player().health = 100;
  step();
  EXPECT_EQ(felt.size(), 1u);
}

TEST_F(ShipVibrationTest, TheFatalHitIsFeltAsTheDeathAlone) {
  begin();
  player().health = 10;
  hitBy("Enemy");
  ASSERT_EQ(felt.size(), 1u);
  EXPECT_EQ(felt[0], pattern(kDeathBuzz));
  EXPECT_GT(kDeathBuzz[0], kHitBuzz[0] * 4);
  step(180);  // the death screen opens; nothing more is felt
  EXPECT_EQ(felt.size(), 1u);
}

TEST_F(ShipVibrationTest, TheBombRattlesInItsOwnPattern) {
  begin();
  player().DestroyAllEnemies();
  step();
  ASSERT_EQ(felt.size(), 1u);
  EXPECT_EQ(felt[0], pattern(kBombBuzz));
  EXPECT_GT(kBombBuzz.size(), 1u);
  // A bomb picked up adds one: nothing to feel.
  player().NoOfBombs += 1;
  step();
  EXPECT_EQ(felt.size(), 1u);
}

TEST_F(ShipVibrationTest, SwitchedOffNothingIsFelt) {
  begin(true, false);
  hitBy("Enemy");
  player().DestroyAllEnemies();
  step();
  player().health = 1;
  hitBy("Planets");
  EXPECT_TRUE(player().dead);
  EXPECT_TRUE(felt.empty());
}

TEST_F(ShipVibrationTest, ADeviceWithoutAMotorHasNeitherTheVibrationNorItsSwitch) {
  begin(false);
  EXPECT_EQ(world.findWithTag("Player")->get<ShipVibration>(), nullptr);
  for (vx::Object* object : world.objects()) EXPECT_NE(object->name(), "VibrationSwitch");
}

TEST_F(ShipVibrationTest, TheSettingsSwitchShowsFlipsAndKeepsTheChoice) {
  load();
  vx::Object* shown = nullptr;
  for (vx::Object* object : world.objects())
    if (object->name() == "VibrationSwitch") shown = object;
  ASSERT_NE(shown, nullptr);
  step();
  auto* choice = shown->get<VibrationSwitch>();
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->on);
  choice->Toggle();
  EXPECT_FALSE(vibrationOn(world.settings()));
  EXPECT_TRUE(felt.empty());
  choice->Toggle();
  EXPECT_TRUE(vibrationOn(world.settings()));
  // Switched back on, a buzz says what it does.
  EXPECT_EQ(felt, std::vector<Pattern>{pattern(kHitBuzz)});
}

}  // namespace
}  // namespace game
