// The console's clock, input, stored progress and reports (time, texts, sounds, log).
#include <gtest/gtest.h>

#include <algorithm>

#include "console_fixture.h"

namespace headless::testing {
namespace {

// Drives the console through scripts and checks both the text it prints and the state it leaves in
// the world, the input and the test's probe component. The reports are cumulative or incremental:
// time shows running totals, whereas sounds and log go on from where their last report stopped.
// Several tests therefore depend on the order of the commands within a script.
TEST_F(ConsoleFixture, WaitAdvancesTheFramesThatCoverTheSecondsOfUnscaledTime) {
  world.time().timeScale = 0.5f;
  // Half a second is 30 frames of 1/60 s, but at scale 0.5 only 0.25 s of game time. Waiting 0.01
  // s still costs one whole frame, waiting 0 costs none and the two steps make 33, so the time is
  // 33 / 60 * 0.5 = 0.275.
  EXPECT_EQ(output("time\nwait 0.5\ntime\nwait 0.01\nwait 0\nstep 2\ntime"),
            "frame = 0\ntime = 0\ntimeScale = 0.5\n"
            "frame = 30\ntime = 0.25\ntimeScale = 0.5\n"
            "frame = 33\ntime = 0.275\ntimeScale = 0.5\n");
}

TEST_F(ConsoleFixture, WaitCountsFramesFromTheWrittenSecondsNotTheirFloatRounding) {
  // 0.3 f / 0.1 f lands just above 3; the script means three frames of 0.1 s.
  Console coarse(world, 0.1f);
  std::istringstream in("wait 0.3\n");
  std::ostringstream out, errors;
  ASSERT_TRUE(coarse.runScript(in, out, errors));
  EXPECT_EQ(world.time().frameCount, 3);
}

TEST_F(ConsoleFixture, TheScriptEndsQuietlyWhenTheGameQuits) {
  // The frame count stays at 2 because nothing after the quit runs, and the script still counts as
  // a success.
  const ScriptResult result = run("step 2\ncall Main.Probe.Quit\nstep 5\necho unreached\n");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(world.time().frameCount, 2);
}

TEST_F(ConsoleFixture, CommentsAndBlankLinesAreSkippedButTagsAreNot) {
  // A hash that opens the line hides all of it, even without a space after it. Later in the line
  // #Tester stays a word, while a hash standing alone starts a comment. Quotes keep the double
  // space in "two  three".
  EXPECT_EQ(output("# a whole-line comment\n"
                   "\n"
                   "   \n"
                   "#compact comment\n"
                   "echo  one   \"two  three\"  # trailing\n"
                   "find #Tester #\n"),
            "one two  three\n"
            "Main tag=Tester position=(1, 2, 3) active=true\n"
            "Hidden tag=Tester position=(0, 0, 0) active=false\n");
}

TEST_F(ConsoleFixture, InputCommandsWriteTiltKeysAxesAndTouches) {
  output(
      "input tilt -0.75\ninput key down Space\ninput axis Horizontal 0.5\n"
      "input touch began 3 100 200\ninput touch moved 3 110 210");
  const vx::Input& input = world.input();
  EXPECT_FLOAT_EQ(input.acceleration.x, -0.75f);
  EXPECT_TRUE(input.key(vx::Key::Space));
  EXPECT_TRUE(input.keyDown(vx::Key::Space));
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.5f);
  // The moved touch has the same id, 3, as the one that began, so it updates that entry instead of
  // adding a second.
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].id, 3);
  EXPECT_EQ(input.touches[0].phase, vx::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(input.touches[0].position.y, 210.0f);

  // The step ends the frame of the press before the release is written. An ended touch stays in
  // the list for its own frame and is gone after the next step.
  output("step 1\ninput key up Space\ninput touch ended 3 110 210");
  EXPECT_FALSE(input.key(vx::Key::Space));
  EXPECT_TRUE(input.keyUp(vx::Key::Space));
  EXPECT_EQ(input.touches[0].phase, vx::TouchPhase::Ended);
  output("step 1");
  EXPECT_TRUE(input.touches.empty());
}

TEST_F(ConsoleFixture, PointerAndClickReachTheWidgetsComponentsAndItsButton) {
  output("pointer down Main\npointer up Main\nclick Button");
  EXPECT_EQ(probe->pointerDowns, 1);
  EXPECT_EQ(probe->pointerUps, 1);
  EXPECT_EQ(probe->marks, 10);
}

TEST_F(ConsoleFixture, PrefCommandsReadWriteTestAndDeleteStoredKeys) {
  // Once deleted, a key is reported as absent by get, not as zero or an empty value.
  EXPECT_EQ(output("pref set Stars int 120\n"
                   "pref set Volume float 0.25\n"
                   "pref set Name string \"Ace Pilot\"\n"
                   "pref get Stars\npref get Volume\npref get Name\n"
                   "pref has Stars\n"
                   "pref delete Stars\n"
                   "pref has Stars\npref get Stars\n"
                   "pref flush\n"),
            "Stars = 120 (int)\nVolume = 0.25 (float)\nName = Ace Pilot (string)\n"
            "Stars = true\nStars = false\nStars absent\n");
  EXPECT_EQ(world.settings().getString("Name"), "Ace Pilot");
}

TEST_F(ConsoleFixture, TextsListShownTextWidgetsThenTheLastPassesOverlayLabels) {
  // Overlay labels come from a frame's pass, so the first report, made before any step, lacks
  // PAUSED. The caption is read from the widget itself, so its new text shows without another
  // step.
  probe->overlayText = "PAUSED";
  EXPECT_EQ(output("texts\nstep 1\nset Caption.Text.text \"SCORE 10\"\ntexts"),
            "SCORE 0\n"
            "SCORE 10\nPAUSED\n");
}

TEST_F(ConsoleFixture, SoundsAndLogListOnlyWhatIsNewSinceTheLastReport) {
  // The second sounds and log print nothing, as the first pair has already reported both entries.
  // The last report holds only the beep made since.
  EXPECT_EQ(output("call Main.Probe.Beep 0.5\ncall Main.Probe.Say first\nsounds\nlog\n"
                   "sounds\nlog\n"
                   "call Main.Probe.Beep 1\nsounds\n"),
            "Beep 0.5\n[warning] first\n"
            "Beep 1\n");
}

TEST_F(ConsoleFixture, AReportAfterMoreSoundsThanAreKeptSaysHowManyWereDropped) {
  // Three events more than are kept, so the oldest three are gone by the time of the report.
  for (std::size_t i = 0; i < vx::Sound::kKeptEvents + 3; ++i) {
    world.sound().record({vx::SoundEvent::Kind::OneShot, "Tick", 1, "Main", true});
  }
  const std::string listed = output("sounds\nsounds\n");
  EXPECT_EQ(listed.substr(0, listed.find('\n')), "(3 earlier sounds are no longer kept)");
  // One line for the notice plus one for each kept event. The second sounds command must add none.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'),
            static_cast<std::ptrdiff_t>(vx::Sound::kKeptEvents + 1));
}

}  // namespace
}  // namespace headless::testing
