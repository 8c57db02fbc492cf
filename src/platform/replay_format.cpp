/*
 * Turns a Replay into the bytes of a file and back. Encoding lays the session out as one flat
 * payload, deflates it and wraps it in a header and a checksum; decoding takes these layers off
 * from the outside in and checks each before it goes on to the next. The payload carries no field
 * labels, so payloadOf and readPayload, like writeInput and readInput, have to go through the same
 * fields in the same order. The packed frames are carried as one block, which decoding walks once
 * from end to end.
 */
#include "platform/replay_format.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/deflate.h"
#include "platform/replay_bytes.h"
#include "platform/replay_frames.h"

namespace vx {
namespace {

// Magic 4, version 2, a zero pair 2, payload size 4 and packed size 4; the packed data starts
// right after.
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kChecksumBytes = 4;

// These numbers are stored in the file before each value, so reordering them would change what
// existing replays mean.
enum StoreTag : std::uint8_t { kIntValue, kFloatValue, kTextValue };

// The browser's standard library has no std::bit_cast yet.
std::uint64_t bitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double doubleOf(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void writeInput(ByteWriter& out, const InputState& input) {
  out.real(input.acceleration.x);
  out.real(input.acceleration.y);
  out.real(input.acceleration.z);
  out.varint(input.touches.size());
  for (const Touch& t : input.touches) {
    out.signedVarint(t.id);
    out.byte(static_cast<std::uint8_t>(t.phase));
    out.real(t.position.x);
    out.real(t.position.y);
  }
  out.signedVarint(input.screenWidth);
  out.signedVarint(input.screenHeight);
  out.byte(static_cast<std::uint8_t>(input.orientation));
  for (float edge : {input.safeInsets.left, input.safeInsets.top, input.safeInsets.right,
                     input.safeInsets.bottom})
    out.real(edge);
  out.varint(input.axes.size());
  for (const auto& [name, value] : input.axes) {
    out.text(name);
    out.real(value);
  }
  out.varint(input.held);
  out.varint(input.pressed);
  out.varint(input.released);
}

InputState readInput(ByteReader& in) {
  InputState input;
  input.acceleration.x = in.real();
  input.acceleration.y = in.real();
  input.acceleration.z = in.real();
  input.touches.resize(in.count());
  for (Touch& t : input.touches) {
    t.id = static_cast<int>(in.signedVarint());
    const std::uint8_t phase = in.byte();
    // Marks the reader as failed but reads on; readPayload looks at the failure later. Canceled is
    // taken as the highest phase, so one added after it would be refused here.
    if (phase > static_cast<std::uint8_t>(TouchPhase::Canceled)) in.fail();
    t.phase = static_cast<TouchPhase>(phase);
    t.position.x = in.real();
    t.position.y = in.real();
  }
  input.screenWidth = static_cast<int>(in.signedVarint());
  input.screenHeight = static_cast<int>(in.signedVarint());
  const std::uint8_t orientation = in.byte();
  if (orientation > static_cast<std::uint8_t>(Orientation::LandscapeRight)) in.fail();
  input.orientation = static_cast<Orientation>(orientation);
  for (float* edge : {&input.safeInsets.left, &input.safeInsets.top, &input.safeInsets.right,
                      &input.safeInsets.bottom})
    *edge = in.real();
  const std::size_t axes = in.count();
  for (std::size_t i = 0; i < axes && !in.failed(); ++i) {
    // The name is read in its own statement because C++ does not fix the order in which a call's
    // arguments are evaluated, and the bytes hold the name first.
    std::string name = in.text();
    input.axes.insert_or_assign(std::move(name), in.real());
  }
  input.held = static_cast<std::uint32_t>(in.varint());
  input.pressed = static_cast<std::uint32_t>(in.varint());
  input.released = static_cast<std::uint32_t>(in.varint());
  return input;
}

std::vector<std::uint8_t> payloadOf(const Replay& replay) {
  ByteWriter out;
  out.text(replay.build);
  out.varint(replay.seed);
  out.real(replay.frameTime);
  out.byte(static_cast<std::uint8_t>(replay.controls));
  // Quit is bit 0 and vibrate bit 1, so both together give 3, the highest value readPayload
  // accepts.
  out.byte(static_cast<std::uint8_t>((replay.canQuit ? 1 : 0) | (replay.canVibrate ? 2 : 0)));
  out.byte(static_cast<std::uint8_t>(replay.adFill.policy));
  out.fixed64(bitsOf(replay.adFill.quietStartSeconds));
  out.fixed64(bitsOf(replay.adFill.quietAfterShowSeconds));
  writeInput(out, replay.startInput);
  out.varint(replay.store.size());
  for (const auto& [key, value] : replay.store) {
    out.text(key);
    // The tag keeps an integer 1 and a float 1 apart, so each key gets back a value of the same
    // type.
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      out.byte(kIntValue);
      out.signedVarint(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      out.byte(kFloatValue);
      out.real(*f);
    } else {
      out.byte(kTextValue);
      out.text(std::get<std::string>(value));
    }
  }
  out.varint(static_cast<std::uint64_t>(replay.frameCount));
  out.varint(replay.frames.size());
  out.append(replay.frames);
  out.varint(replay.checks.size());
  // Checks are stored as distances from the one before: frames 60, 120, 180 become 60, 60, 60.
  // They have to be in rising order, as a negative distance would turn into a huge unsigned
  // number.
  std::int64_t frame = 0;
  for (const StateCheck& check : replay.checks) {
    out.varint(static_cast<std::uint64_t>(check.frame - frame));
    out.fixed64(check.hash);
    frame = check.frame;
  }
  out.varint(replay.marks.size());
  frame = 0;
  for (const ReplayMark& mark : replay.marks) {
    out.varint(static_cast<std::uint64_t>(mark.frame - frame));
    out.text(mark.kind);
    out.signedVarint(mark.value);
    frame = mark.frame;
  }
  return std::move(out.bytes());
}

// False when the payload does not make sense, down to every frame.
bool readPayload(std::span<const std::uint8_t> bytes, Replay& replay) {
  // Fields are filled in as they are read, so a false return leaves replay half filled.
  ByteReader in(bytes);
  replay.build = in.text();
  replay.seed = in.varint();
  replay.frameTime = in.real();
  // Also refuses NaN, which fails both comparisons.
  if (!plausibleFrameTime(replay.frameTime)) return false;
  const std::uint8_t controls = in.byte();
  if (controls > static_cast<std::uint8_t>(DeviceControls::Touch)) return false;
  replay.controls = static_cast<DeviceControls>(controls);
  const std::uint8_t abilities = in.byte();
  if (abilities > 3) return false;
  replay.canQuit = (abilities & 1) != 0;
  replay.canVibrate = (abilities & 2) != 0;
  const std::uint8_t policy = in.byte();
  if (policy > static_cast<std::uint8_t>(ads::FillPolicy::Never)) return false;
  replay.adFill.policy = static_cast<ads::FillPolicy>(policy);
  replay.adFill.quietStartSeconds = doubleOf(in.fixed64());
  replay.adFill.quietAfterShowSeconds = doubleOf(in.fixed64());
  replay.startInput = readInput(in);
  const std::size_t keys = in.count();
  for (std::size_t i = 0; i < keys && !in.failed(); ++i) {
    std::string key = in.text();
    switch (in.byte()) {
      case kIntValue:
        replay.store.insert_or_assign(std::move(key), static_cast<std::int32_t>(in.signedVarint()));
        break;
      case kFloatValue:
        replay.store.insert_or_assign(std::move(key), in.real());
        break;
      case kTextValue:
        replay.store.insert_or_assign(std::move(key), in.text());
        break;
      // Without a known tag there is no telling how long the value is, so nothing after it could
      // be read.
      default:
        return false;
    }
  }
  const std::uint64_t frameCount = in.varint();
  const std::size_t frameBytes = in.count();
  if (in.failed() || frameCount > static_cast<std::uint64_t>(kMostReplayFrames)) return false;
  replay.frameCount = static_cast<std::int64_t>(frameCount);
  replay.frames.resize(frameBytes);
  for (std::uint8_t& b : replay.frames) b = in.byte();
  const std::size_t checks = in.count();
  std::int64_t frame = 0;
  for (std::size_t i = 0; i < checks && !in.failed(); ++i) {
    // Keeping the low 40 bits means a step cannot turn negative in the cast, so frame numbers do
    // not run backwards.
    frame += static_cast<std::int64_t>(in.varint() & ((1ull << 40) - 1));
    replay.checks.push_back({frame, in.fixed64()});
  }
  const std::size_t marks = in.count();
  frame = 0;
  for (std::size_t i = 0; i < marks && !in.failed(); ++i) {
    frame += static_cast<std::int64_t>(in.varint() & ((1ull << 40) - 1));
    ReplayMark mark;
    mark.frame = frame;
    mark.kind = in.text();
    mark.value = static_cast<std::int32_t>(in.signedVarint());
    replay.marks.push_back(std::move(mark));
  }
  if (in.failed() || !in.atEnd()) return false;
  // Every frame must read, and there must be as many as the header says.
  FrameReader reader(replay.frames, replay.frameTime, replay.startInput);
  ReplayFrame scratch;
  std::int64_t read = 0;
  while (reader.next(scratch)) {
    // One count can stand for a huge row of equal frames in a few bytes, so the walk stops at the
    // first frame too many instead of running through them all.
    if (++read > replay.frameCount) return false;
  }
  // next returns false both at the end and on bad bytes, so failed has to tell them apart.
  return !reader.failed() && read == replay.frameCount;
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01, and get32
// puts it together again.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return v;
}

}  // namespace

std::vector<std::uint8_t> encodeReplay(const Replay& replay) {
  const std::vector<std::uint8_t> payload = payloadOf(replay);
  const std::vector<std::uint8_t> packed = deflateBytes(payload);
  std::vector<std::uint8_t> file(std::begin(kReplayMagic), std::end(kReplayMagic));
  put16(file, kReplayFormatVersion);
  put16(file, 0);
  put32(file, static_cast<std::uint32_t>(payload.size()));
  put32(file, static_cast<std::uint32_t>(packed.size()));
  file.insert(file.end(), packed.begin(), packed.end());
  // The checksum is worked out over the header and packed data before its own four bytes are
  // added, so it has to come last.
  put32(file, crc32Of(file));
  return file;
}

DecodedReplay decodeReplay(std::span<const std::uint8_t> file) {
  DecodedReplay result;
  auto refuse = [&result](std::string why) {
    result.error = std::move(why);
    return std::move(result);
  };
  if (file.size() < sizeof kReplayMagic ||
      !std::equal(std::begin(kReplayMagic), std::end(kReplayMagic), file.begin()))
    return refuse("is not a replay of this game");
  if (file.size() < kHeaderBytes + kChecksumBytes) return refuse("is cut short");
  // The version is judged before the sizes and the checksum, since a newer format may lay out the
  // rest in another way.
  const std::uint16_t version = static_cast<std::uint16_t>(file[4] | file[5] << 8);
  if (version > kReplayFormatVersion)
    return refuse("was made by a newer version of the game (replay format " +
                  std::to_string(version) + ")");
  if (version == 0) return refuse("is damaged (replay format 0)");
  const std::uint32_t payloadSize = get32(file, 8);
  const std::uint32_t packedSize = get32(file, 12);
  // Added in 64 bits: with a packed size of 0xFFFFFFFF, a 32-bit sum would wrap round to 19 and
  // let a short file through.
  const std::uint64_t whole = std::uint64_t{kHeaderBytes} + packedSize + kChecksumBytes;
  if (file.size() < whole) return refuse("is cut short");
  if (file.size() > whole) return refuse("is damaged (it goes on past its end)");
  if (crc32Of(file.first(file.size() - kChecksumBytes)) != get32(file, file.size() - 4))
    return refuse("is damaged (its checksum does not match)");
  // Checked before inflating, so that a header cannot ask for more than 64 MiB of output.
  if (payloadSize > kMostReplayBytes) return refuse("is too large to be a replay");
  const auto payload = inflateBytes(file.subspan(kHeaderBytes, packedSize), payloadSize);
  if (!payload) return refuse("is damaged (its data does not unpack)");
  if (!readPayload(*payload, result.replay)) return refuse("is damaged (its data makes no sense)");
  return result;
}

}  // namespace vx
