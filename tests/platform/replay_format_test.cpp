// The replay file: every kind of input survives packing and reading back bit for bit, and a
// file that is not a replay, is cut short, damaged or from a newer format is refused with the
// line that says which.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/deflate.h"
#include "platform/replay_format.h"
#include "platform/replay_frames.h"
#include "platform/replay_player.h"
#include "platform/world.h"

namespace vx {
namespace {

// Compares the bytes because == would give the wrong answer twice: a NaN would differ from itself,
// and -0.0 would equal 0.0.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Frames with each kind of change, including floats that are off the tilt's steps, negative
// zero, a NaN, a key pressed and released between two frames and a row of unchanged frames.
std::vector<ReplayFrame> sampleFrames() {
  std::vector<ReplayFrame> frames;
  // One frame is changed step by step and copied into the list, so whatever is set stays set in
  // later frames until it is changed again. The pushes add up to 5 + 300 + 1 + 1 = 307 frames.
  ReplayFrame f;
  f.unscaledSeconds = 1.0f / 60.0f;
  f.input.screenWidth = 1080;
  f.input.screenHeight = 1920;
  frames.push_back(f);
  f.input.acceleration = {0.5f, -0.25f, 1};
  frames.push_back(f);
  f.input.acceleration.x = 0.123456789f;
  f.input.acceleration.y = -0.0f;
  frames.push_back(f);
  f.input.acceleration.z = std::numeric_limits<float>::quiet_NaN();
  f.input.held = 1u << 3;
  f.input.pressed = 1u << 3;
  frames.push_back(f);
  f.input.pressed = 0;
  // Bit 9 is released without having been in held or pressed, so a reader may not derive one of
  // these masks from the others. Bit 3 stays held from here to the end.
  f.input.released = 1u << 9;
  f.input.touches = {{7, TouchPhase::Began, {10.5f, 20}}, {8, TouchPhase::Moved, {-1, 3e9f}}};
  frames.push_back(f);
  for (int i = 0; i < 300; ++i) frames.push_back(f);
  // Zero is a frame time that has to be accepted; the values that are refused have their own test
  // below.
  f.unscaledSeconds = 0;
  f.input.screenWidth = 390;
  f.input.screenHeight = 844;
  f.input.orientation = Orientation::LandscapeLeft;
  f.input.safeInsets = {0, 47, 0, 34};
  f.input.axes = {{"Horizontal", -1}, {"Vertical", 0.5f}};
  OutsideAction call;
  call.kind = OutsideAction::Kind::Call;
  call.object = 12;
  call.component = 2;
  call.name = "PlayButton";
  // Six kinds of value, ending with a default-constructed one. The integer and the text are
  // spelled as exact types so that the literals do not choose a conversion of their own.
  call.values = {std::int32_t{-3}, true, 0.25f, std::string("text"), Vec3{1, 2, 3}, Value{}};
  OutsideAction drag;
  drag.kind = OutsideAction::Kind::PointerDrag;
  drag.object = 400;
  drag.within = {0.25f, 0.75f};
  OutsideAction resize;
  resize.kind = OutsideAction::Kind::Resize;
  resize.width = 844;
  resize.height = 390;
  // The same call stands before and after the drag, so both the order within a frame and the
  // repeat have to survive.
  f.actions = {call, drag, call, resize};
  frames.push_back(f);
  // Dropping the actions shows up a reader that carries them over: the round-trip test reads into
  // one reused frame and compares the number of actions each time.
  f.actions.clear();
  f.unscaledSeconds = 1.0f / 30.0f;
  frames.push_back(f);
  return frames;
}

Replay sampleReplay() {
  Replay replay;
  replay.build = "test build";
  // The top bit is set and the digits all differ, so a seed cut to 32 bits or with its bytes
  // swapped would not compare equal.
  replay.seed = 0xfedcba9876543210ull;
  replay.frameTime = 1.0f / 60.0f;
  replay.controls = DeviceControls::Touch;
  replay.canQuit = false;  // a phone's page: its menus have no EXIT, and a VIBRATION switch
  replay.canVibrate = true;
  replay.adFill = {ads::FillPolicy::Capped, 90.5, 200};
  replay.startInput.screenWidth = 1080;
  replay.startInput.screenHeight = 1920;
  replay.store = {
      {"maxScore", std::int32_t{1234}}, {"CoolDownDuration", 0.215f}, {"name", std::string("Zoë")}};
  // The writer starts from the frame time and the start input, and a FrameReader is later given
  // the same two. Both must therefore be set in the replay before this line.
  FrameWriter writer(replay.frameTime, replay.startInput);
  for (const ReplayFrame& frame : sampleFrames()) writer.add(frame);
  replay.frames = writer.bytes();
  // The count is taken from the writer so that it agrees with the packed bytes; decoding refuses a
  // replay in which the two differ.
  replay.frameCount = writer.frames();
  replay.checks = {{60, 0x0123456789abcdefull}, {120, 42}};
  replay.marks = {{5, "run", 3}, {306, "run", 4}};
  return replay;
}

// Acceleration is compared by bits because the samples put a NaN and a negative zero there; touch
// positions hold neither, so == is enough for them. The ASSERT on the touch count keeps the loop
// inside both lists, but it leaves only this function, and the calling test goes on.
void expectSameInput(const InputState& a, const InputState& b) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameBits(a.acceleration[i], b.acceleration[i])) << i;
  ASSERT_EQ(a.touches.size(), b.touches.size());
  for (std::size_t i = 0; i < a.touches.size(); ++i) {
    EXPECT_EQ(a.touches[i].id, b.touches[i].id);
    EXPECT_EQ(a.touches[i].phase, b.touches[i].phase);
    EXPECT_EQ(a.touches[i].position, b.touches[i].position);
  }
  EXPECT_EQ(a.screenWidth, b.screenWidth);
  EXPECT_EQ(a.screenHeight, b.screenHeight);
  EXPECT_EQ(a.orientation, b.orientation);
  EXPECT_EQ(a.safeInsets, b.safeInsets);
  EXPECT_EQ(a.axes, b.axes);
  EXPECT_EQ(a.held, b.held);
  EXPECT_EQ(a.pressed, b.pressed);
  EXPECT_EQ(a.released, b.released);
}

// A page's menus have no EXIT: a session recorded there plays in a world built the same way.
TEST(ReplayFormat, TheWorldAReplayPlaysInIsStatedAsTheRecordingFrontEndStatedItself) {
  const Replay replay = sampleReplay();
  const std::unique_ptr<World> world = makeReplayWorld(replay);
  EXPECT_FALSE(world->application().canQuit);
  EXPECT_TRUE(world->haptics().available());
  EXPECT_EQ(world->input().controls, DeviceControls::Touch);
  EXPECT_EQ(world->adFill().policy, ads::FillPolicy::Capped);
}

TEST(ReplayFormat, EveryKindOfInputReadsBackBitForBit) {
  const Replay original = sampleReplay();
  const DecodedReplay read = decodeReplay(encodeReplay(original));
  ASSERT_TRUE(read.ok()) << read.error;
  const Replay& replay = read.replay;
  EXPECT_EQ(replay.build, original.build);
  EXPECT_EQ(replay.seed, original.seed);
  EXPECT_EQ(replay.controls, original.controls);
  EXPECT_FALSE(replay.canQuit);
  EXPECT_TRUE(replay.canVibrate);
  EXPECT_EQ(replay.adFill.policy, ads::FillPolicy::Capped);
  EXPECT_EQ(replay.adFill.quietStartSeconds, 90.5);
  EXPECT_EQ(replay.adFill.quietAfterShowSeconds, 200);
  EXPECT_EQ(replay.store, original.store);
  ASSERT_EQ(replay.checks.size(), 2u);
  EXPECT_EQ(replay.checks[0].hash, 0x0123456789abcdefull);
  EXPECT_EQ(replay.checks[1].frame, 120);
  ASSERT_EQ(replay.marks.size(), 2u);
  EXPECT_EQ(replay.marks[1].frame, 306);
  EXPECT_EQ(replay.marks[1].value, 4);

  const std::vector<ReplayFrame> expected = sampleFrames();
  ASSERT_EQ(replay.frameCount, static_cast<std::int64_t>(expected.size()));
  FrameReader reader(replay.frames, replay.frameTime, replay.startInput);
  // One frame is reused for the whole file, so anything the reader leaves over from the previous
  // frame shows up as a difference.
  ReplayFrame frame;
  for (const ReplayFrame& want : expected) {
    ASSERT_TRUE(reader.next(frame));
    EXPECT_TRUE(sameBits(frame.unscaledSeconds, want.unscaledSeconds));
    expectSameInput(frame.input, want.input);
    ASSERT_EQ(frame.actions.size(), want.actions.size());
    for (std::size_t i = 0; i < want.actions.size(); ++i) {
      EXPECT_EQ(frame.actions[i].kind, want.actions[i].kind);
      EXPECT_EQ(frame.actions[i].object, want.actions[i].object);
      EXPECT_EQ(frame.actions[i].name, want.actions[i].name);
      EXPECT_EQ(frame.actions[i].values, want.actions[i].values);
      EXPECT_EQ(frame.actions[i].within, want.actions[i].within);
      EXPECT_EQ(frame.actions[i].width, want.actions[i].width);
    }
  }
  // The end of the data and damaged data both make next() return false; failed() tells them apart,
  // and here it has to stay false.
  EXPECT_FALSE(reader.next(frame));
  EXPECT_FALSE(reader.failed());
}

TEST(ReplayFormat, UnchangedFramesTakeNextToNoRoom) {
  FrameWriter writer(1.0f / 60.0f, {});
  ReplayFrame frame;
  frame.unscaledSeconds = 1.0f / 60.0f;
  frame.input.acceleration.x = 0.5f;
  for (int i = 0; i < 100000; ++i) writer.add(frame);
  // Even a single bit per frame would take 12,500 bytes for 100,000 frames, so a run of unchanged
  // frames has to be stored as a count.
  EXPECT_LT(writer.bytes().size(), 16u);
}

// Replaces the last four bytes with the checksum of everything before them, lowest byte first. A
// changed header field then gets past the checksum and reaches the check that the test is after.
// The old checksum is cut off before the new one is worked out, and the file must hold at least
// four bytes or the size would wrap round.
std::vector<std::uint8_t> withCrc(std::vector<std::uint8_t> file) {
  file.resize(file.size() - 4);
  const std::uint32_t crc = crc32Of(file);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
  return file;
}

TEST(ReplayFormat, BadFilesAreRefusedWithTheLineThatSaysWhy) {
  const std::vector<std::uint8_t> good = encodeReplay(sampleReplay());
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* error;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "is not a replay of this game"});
  const std::string png = "\x89PNG\r\n\x1a\n and the rest of a picture";
  cases.push_back({"a picture", {png.begin(), png.end()}, "is not a replay of this game"});
  cases.push_back({"the magic alone", {good.begin(), good.begin() + 4}, "is cut short"});
  // A file that lost its tail has a wrong checksum as well, yet it has to be reported as cut
  // short, so the length is judged before the checksum.
  cases.push_back({"cut in its data", {good.begin(), good.end() - 30}, "is cut short"});
  cases.push_back({"cut before its checksum", {good.begin(), good.end() - 2}, "is cut short"});
  std::vector<std::uint8_t> flipped = good;
  // The checksum is left as it was, so this one flipped bit is what it has to catch.
  flipped[good.size() / 2] ^= 0x10;
  cases.push_back({"a byte changed", flipped, "is damaged (its checksum does not match)"});
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  cases.push_back({"a byte added", longer, "is damaged (it goes on past its end)"});
  std::vector<std::uint8_t> newer = good;
  // Byte 4, just after the four bytes of the magic, holds the format number. The checksum is
  // renewed, so the refusal comes from the number alone.
  newer[4] = 2;
  cases.push_back({"a newer format", withCrc(newer),
                   "was made by a newer version of the game (replay format 2)"});
  std::vector<std::uint8_t> bigger = good;
  bigger[8] ^= 1;  // the unpacked size no longer matches what the data unpacks to
  cases.push_back({"a wrong size", withCrc(bigger), "is damaged (its data does not unpack)"});
  std::vector<std::uint8_t> huge = good;
  // Byte 11 is the high byte of the unpacked size that starts at byte 8, lowest byte first. With
  // 0x7f there the file claims at least 0x7f000000 bytes, about 2.1 billion, and is refused for
  // its size rather than for data that does not unpack.
  huge[11] = 0x7f;
  cases.push_back({"a bomb", withCrc(huge), "is too large to be a replay"});
  for (const Case& c : cases) {
    const DecodedReplay read = decodeReplay(c.bytes);
    EXPECT_EQ(read.error, c.error) << c.what;
  }
}

TEST(ReplayFormat, DataThatUnpacksButMakesNoSenseIsRefused) {
  // A well-formed file around a payload that claims more frames than it holds.
  Replay replay = sampleReplay();
  // The count becomes 308 while the packed data still holds 307 frames. Encoding does not object,
  // so the decoder has to walk the frames to notice.
  replay.frameCount += 1;
  EXPECT_EQ(decodeReplay(encodeReplay(replay)).error, "is damaged (its data makes no sense)");
  replay = sampleReplay();
  replay.frames.back() = 0x7f;  // an operation no frame has
  EXPECT_EQ(decodeReplay(encodeReplay(replay)).error, "is damaged (its data makes no sense)");
}

TEST(ReplayFormat, FrameTimesNoFrontEndStepsByAreRefused) {
  // A NaN compares false with everything, so a test for "below zero or above the limit" alone
  // would let it through.
  for (float seconds : {-0.01f, 1.5f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()}) {
    Replay replay = sampleReplay();
    FrameWriter writer(replay.frameTime, replay.startInput);
    ReplayFrame frame;
    frame.unscaledSeconds = seconds;
    writer.add(frame);
    replay.frames = writer.bytes();
    // The count follows the single frame written, so a mismatch between count and data is not what
    // gets refused.
    replay.frameCount = 1;
    EXPECT_EQ(decodeReplay(encodeReplay(replay)).error, "is damaged (its data makes no sense)")
        << seconds;
  }
}

TEST(ReplayFormat, TheChecksumIsCrc32) {
  // These nine digits are the customary check input for CRC algorithms, and 0xCBF43926 is the
  // known CRC-32 result for them.
  const std::string text = "123456789";
  EXPECT_EQ(crc32Of({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}),
            0xCBF43926u);
}

}  // namespace
}  // namespace vx
