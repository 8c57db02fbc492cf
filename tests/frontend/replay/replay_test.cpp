// Recording a session and playing it again: a scripted run (tilt, the hold buttons, a pause, a
// death and a revive) plays back to the same runs and the same state at every second; a
// recording whose state checks no longer match says at which second; watching leaves the
// player's stored values alone; the autopilot's sessions replay too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/game_scene.h"
#include "core/player.h"
#include "frontend/autopilot/autopilot.h"
#include "frontend/headless/console.h"
#include "frontend/replay/replay_check.h"
#include "frontend/replay/run_tally.h"
#include "interface/ui_manager.h"
#include "platform/replay_format.h"
#include "platform/replay_frames.h"
#include "platform/replay_recorder.h"
#include "platform/state_hash.h"
#include "platform/world.h"
#include "presentation/zet_ads_manager.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A run through the menus with every kind of act a player has: steering by tilt, holding the
// missile button, pausing and going on with Escape, then a lost ship and a paid revive.
constexpr const char* kScriptedRun = R"(step 2
click PlayButton
step 1
click "Galaxy: Milky Way"
step 1
click TiltButton
wait 4.1
input tilt 0.6
wait 1.5
pointer down MissilePanel
wait 1
pointer up MissilePanel
input key down Escape
step 1
input key up Escape
get #Player.Player.Paused
wait 1
input key down Escape
step 1
input key up Escape
input tilt -0.45
wait 2
set #Player.Player.dead true
call #Player.Player.died true
step 150
get RestartScreen.active
click ReviveButton
step 2
get #Player.Player.dead
input key down LeftAlt
wait 1.3
input key up LeftAlt
input tilt 0
wait 3
)";

class Recording : public ::testing::Test {
 protected:
  // The world starts with three kryptonites, so that the revive is paid for.
  Recording() {
    world.settings().setInt("Lives", 3);
    recorder = std::make_unique<vx::ReplayRecorder>(world, 7, "test", kFrame);
    registerScenes(world);
    world.loadScene(kGameSceneIndex);
  }

  std::string play(const std::string& script) {
    headless::Console console(world, kFrame);
    std::istringstream in(script);
    std::ostringstream out, errors;
    EXPECT_TRUE(console.runScript(in, out, errors)) << errors.str();
    return out.str();
  }

  UIManager& ui() { return *world.findWithTag("ManagerUI")->get<UIManager>(); }

  vx::World world{vx::WorldOptions{.seed = 7, .settings = {}}};
  std::unique_ptr<vx::ReplayRecorder> recorder;
};

TEST_F(Recording, AScriptedRunPlaysBackToTheSameRunAndTheSameStateEverySecond) {
  const std::string shown = play(kScriptedRun);
  EXPECT_NE(shown.find("#Player.Player.Paused = true"), std::string::npos) << shown;
  EXPECT_NE(shown.find("RestartScreen.active = true"), std::string::npos) << shown;
  EXPECT_NE(shown.find("#Player.Player.dead = false"), std::string::npos) << shown;

  // Through the file, as a player's would go.
  const vx::DecodedReplay read = vx::decodeReplay(vx::encodeReplay(recorder->replay()));
  ASSERT_TRUE(read.ok()) << read.error;
  const ReplayCheck check = checkReplay(read.replay);
  EXPECT_TRUE(check.matches()) << describeDrift(check);
  EXPECT_EQ(check.frames, recorder->frames());
  EXPECT_EQ(check.checks, recorder->frames() / vx::kFramesPerCheck);
  EXPECT_GT(check.checks, 10);
  EXPECT_EQ(check.lastHash, vx::stateHash(world));
  ASSERT_EQ(check.runs.size(), 1u);
  EXPECT_TRUE(check.runs[0].died);
  EXPECT_EQ(check.runs[0].stars, ui().score);
  EXPECT_EQ(check.runs[0].destruction, ui().DistanceOfShoot);
  // The revive was paid in the replay's own copy of the store, as in the recorded one.
  EXPECT_LT(ui().lives, 3);
}

TEST_F(Recording, AStateThatNoLongerMatchesIsReportedAtItsSecond) {
  play(kScriptedRun);
  vx::Replay replay = recorder->replay();
  ASSERT_GT(replay.checks.size(), 9u);
  // As a changed build would: from the ninth second on, its state is not the recorded one.
  for (std::size_t i = 8; i < replay.checks.size(); ++i) replay.checks[i].hash ^= 1;
  const ReplayCheck check = checkReplay(replay);
  EXPECT_FALSE(check.matches());
  EXPECT_EQ(check.drift, 9 * vx::kFramesPerCheck);
  EXPECT_EQ(describeDrift(check),
            "this replay no longer matches the game: it differs at 9 s (frame 540)");
  // It is played to the end all the same.
  EXPECT_EQ(check.frames, recorder->frames());
}

TEST_F(Recording, AnActLeftOutOfTheRecordingShowsAsDrift) {
  play(kScriptedRun);
  vx::Replay replay = recorder->replay();
  // The store the session started from, changed: the revive can no longer be paid.
  replay.store.insert_or_assign("Lives", std::int32_t{0});
  const ReplayCheck check = checkReplay(replay);
  EXPECT_FALSE(check.matches());
}

TEST_F(Recording, ActsFromAFileThatDoNotFitThisGameArePassedOver) {
  play(kScriptedRun);
  const vx::Replay recorded = recorder->replay();
  // The same frames with, before the first, acts a crafted file might hold: values of the wrong
  // kind, operations and objects there are not, an absurd screen.
  std::vector<vx::OutsideAction> odd(6);
  odd[0].kind = vx::OutsideAction::Kind::Set;
  odd[0].object = 5;
  odd[0].component = 0;
  odd[0].name = "inputX";
  odd[0].values = {std::string("left")};
  odd[1].kind = vx::OutsideAction::Kind::Call;
  odd[1].object = 3;
  odd[1].component = 0;
  odd[1].name = "NoSuchOperation";
  odd[1].values = {std::int32_t{1}, vx::Vec3{1, 2, 3}};
  odd[2].kind = vx::OutsideAction::Kind::Resize;
  odd[2].width = -5;
  odd[2].height = 1 << 20;
  odd[3].kind = vx::OutsideAction::Kind::Click;
  odd[3].object = 1;
  odd[3].component = 40;
  odd[4].kind = vx::OutsideAction::Kind::PointerDown;
  odd[4].object = 1 << 30;
  odd[5].kind = vx::OutsideAction::Kind::Call;
  odd[5].object = -7;
  odd[5].component = -1;
  vx::Replay crafted = recorded;
  vx::FrameWriter writer(recorded.frameTime, recorded.startInput);
  vx::FrameReader reader(recorded.frames, recorded.frameTime, recorded.startInput);
  vx::ReplayFrame frame;
  for (bool first = true; reader.next(frame); first = false) {
    if (first) frame.actions.insert(frame.actions.begin(), odd.begin(), odd.end());
    writer.add(frame);
  }
  crafted.frames = writer.bytes();
  const vx::DecodedReplay read = vx::decodeReplay(vx::encodeReplay(crafted));
  ASSERT_TRUE(read.ok()) << read.error;
  const ReplayCheck check = checkReplay(read.replay);
  EXPECT_TRUE(check.matches()) << describeDrift(check);
}

TEST_F(Recording, WatchingLeavesTheStoredValuesAsTheyWere) {
  play(kScriptedRun);
  const auto before = world.settings().values();
  const vx::Replay replay = recorder->replay();
  checkReplay(replay);
  checkReplay(replay);
  EXPECT_EQ(world.settings().values(), before);
  // A replay's world has its own advertising manager; the game's still serves the game.
  EXPECT_NE(ZetAdsManager::servingIn(world), nullptr);
  // And the replay starts from the values the session started from, not the later ones.
  EXPECT_EQ(std::get<std::int32_t>(replay.store.at("Lives")), 3);
}

TEST(AutopilotRecording, ItsSessionReplaysWithItsRunsAndAFiveMinuteOneFitsIn32KB) {
  vx::World world{vx::WorldOptions{.seed = 11, .settings = {}}};
  vx::ReplayRecorder recorder(world, 11, "test", kFrame);
  registerScenes(world);
  world.loadScene(kGameSceneIndex);
  Autopilot pilot(world);
  RunTally live;
  for (int i = 0; i < 5 * 60 * 60; ++i) {
    pilot.drive();
    world.frame(kFrame);
    live.look(world, i + 1);
  }
  const std::vector<std::uint8_t> file = vx::encodeReplay(recorder.replay());
  EXPECT_LE(file.size(), 32u * 1024u);
  const vx::DecodedReplay read = vx::decodeReplay(file);
  ASSERT_TRUE(read.ok()) << read.error;
  const ReplayCheck check = checkReplay(read.replay);
  EXPECT_TRUE(check.matches()) << describeDrift(check);
  ASSERT_EQ(check.runs.size(), live.runs().size());
  ASSERT_GE(check.runs.size(), 1u);
  for (std::size_t i = 0; i < check.runs.size(); ++i) {
    EXPECT_EQ(check.runs[i].stars, live.runs()[i].stars) << i;
    EXPECT_EQ(check.runs[i].destruction, live.runs()[i].destruction) << i;
    EXPECT_EQ(check.runs[i].startFrame, live.runs()[i].startFrame) << i;
  }
}

}  // namespace
}  // namespace game
