/*
 * Packs frames into a byte stream as differences from the frame before, and reads them back. A
 * frame with something new is a row of operations, each a byte and its data, closed by kEnd; equal
 * frames in a row become one kSame with a count. FrameWriter and FrameReader each keep the last
 * time and input and a growing list of names, and these have to move in step, so both must start
 * from the same values and the stream can only be read from its beginning.
 */
#include "platform/replay_frames.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace vx {
namespace {

// Stored in the stream, so the numbers have to stay as they are. kSame stands alone for whole
// frames; the others, up to kEnd, describe one.
enum Op : std::uint8_t {
  kEnd = 0,
  kSame = 1,
  kSeconds = 2,
  kTilt = 3,
  kKeys = 4,
  kTouches = 5,
  kScreen = 6,
  kAxes = 7,
  kAction = 8,
};

enum ValueTag : std::uint8_t { kVoid, kBool, kInt, kFloat, kString, kVector };

constexpr float kTiltSteps = 4096;
// Below 2^24 a float holds each whole number exactly, so a step count survives the trip to float
// and back.
constexpr std::int64_t kMostSteps = 1 << 24;

// Bits, not ==: a NaN equals itself here, so it is not written again each frame, and 0 and -0
// differ, so the sign is not lost.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].id != b[i].id || a[i].phase != b[i].phase ||
        !sameBits(a[i].position.x, b[i].position.x) || !sameBits(a[i].position.y, b[i].position.y))
      return false;
  }
  return true;
}

bool sameAxes(const std::map<std::string, float, std::less<>>& a,
              const std::map<std::string, float, std::less<>>& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || !sameBits(i->second, j->second)) return false;
  }
  return true;
}

// A tilt that falls on a step of 1/4096 g (a sensor's, or a key's full tilt) as its step count.
bool onStep(float value, std::int64_t& steps) {
  const float scaled = value * kTiltSteps;
  // Turning a NaN or an out-of-range float into an integer is undefined, so both are sent away
  // before the cast.
  if (!std::isfinite(scaled) || std::abs(scaled) >= static_cast<float>(kMostSteps)) return false;
  steps = static_cast<std::int64_t>(scaled);
  // 0.25 scales to 1024 and passes; 0.1 scales to about 409.6, is cut to 409 and fails. The second
  // test turns down -0, which would come back as 0.
  return static_cast<float>(steps) == scaled &&
         sameBits(static_cast<float>(steps) / kTiltSteps, value);
}

float component(const Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
float& component(Vec3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

}  // namespace

// Starts as if a frame with these values had just been written, so a first frame equal to them
// only adds to the count.
FrameWriter::FrameWriter(float firstSeconds, InputState start)
    : seconds_(firstSeconds), last_(std::move(start)) {}

void FrameWriter::flushSame() {
  if (same_ == 0) return;
  out_.byte(kSame);
  out_.varint(same_);
  same_ = 0;
}

void FrameWriter::name(const std::string& text) {
  // A number already given, or the next one followed by the name itself.
  if (auto found = names_.find(text); found != names_.end()) {
    out_.varint(found->second);
    return;
  }
  // Numbers go by first use: the first new name gets 0, the next 1. Axes and actions share the
  // list, so the reader has to meet names in the same order.
  const std::uint64_t number = names_.size();
  names_.emplace(text, number);
  out_.varint(number);
  out_.text(text);
}

void FrameWriter::value(const Value& v) {
  if (const auto* b = std::get_if<bool>(&v)) {
    out_.byte(kBool);
    out_.byte(*b ? 1 : 0);
  } else if (const auto* i = std::get_if<std::int32_t>(&v)) {
    out_.byte(kInt);
    out_.signedVarint(*i);
  } else if (const auto* f = std::get_if<float>(&v)) {
    out_.byte(kFloat);
    out_.real(*f);
  } else if (const auto* s = std::get_if<std::string>(&v)) {
    out_.byte(kString);
    out_.text(*s);
  } else if (const auto* vec = std::get_if<Vec3>(&v)) {
    out_.byte(kVector);
    out_.real(vec->x);
    out_.real(vec->y);
    out_.real(vec->z);
  } else {
    // Nothing, or an object: a place among objects is not worth keeping across a value.
    out_.byte(kVoid);
  }
}

void FrameWriter::add(const ReplayFrame& frame) {
  ++frames_;
  const InputState& now = frame.input;
  const bool secondsChanged = !sameBits(frame.unscaledSeconds, seconds_);
  bool tiltChanged = false;
  for (int i = 0; i < 3; ++i)
    tiltChanged |= !sameBits(component(now.acceleration, i), component(last_.acceleration, i));
  const bool keysChanged =
      now.held != last_.held || now.pressed != last_.pressed || now.released != last_.released;
  const bool touchesChanged = !sameTouches(now.touches, last_.touches);
  const bool screenChanged =
      now.screenWidth != last_.screenWidth || now.screenHeight != last_.screenHeight ||
      now.orientation != last_.orientation || !(now.safeInsets == last_.safeInsets);
  const bool axesChanged = !sameAxes(now.axes, last_.axes);
  // A frame with actions is written even if its input is unchanged, since a count has no place for
  // them. The last input needs no update here because it is equal.
  if (!secondsChanged && !tiltChanged && !keysChanged && !touchesChanged && !screenChanged &&
      !axesChanged && frame.actions.empty()) {
    ++same_;
    return;
  }
  // The row of equal frames came before this one, so its count has to be written first.
  flushSame();
  if (secondsChanged) {
    out_.byte(kSeconds);
    out_.real(frame.unscaledSeconds);
    seconds_ = frame.unscaledSeconds;
  }
  if (tiltChanged) {
    out_.byte(kTilt);
    std::uint8_t which = 0;
    for (int i = 0; i < 3; ++i) {
      if (!sameBits(component(now.acceleration, i), component(last_.acceleration, i)))
        which |= static_cast<std::uint8_t>(1 << i);
    }
    out_.byte(which);
    for (int i = 0; i < 3; ++i) {
      if (!(which & (1 << i))) continue;
      std::int64_t before = 0, after = 0;
      // Steps are sent as a zigzag difference with a 0 bit below it: from 1024 to 1030 is 6,
      // zigzag 12, written as 24; a difference of -1 becomes 1, written as 2. The lone code 1 says
      // that a full float follows.
      if (onStep(component(last_.acceleration, i), before) &&
          onStep(component(now.acceleration, i), after)) {
        out_.varint(static_cast<std::uint64_t>((after - before) << 1 ^ (after - before) >> 63)
                    << 1);
      } else {
        out_.varint(1);
        out_.real(component(now.acceleration, i));
      }
    }
  }
  if (keysChanged) {
    out_.byte(kKeys);
    out_.varint(now.held);
    out_.varint(now.pressed);
    out_.varint(now.released);
  }
  if (touchesChanged) {
    out_.byte(kTouches);
    out_.varint(now.touches.size());
    for (const Touch& t : now.touches) {
      out_.signedVarint(t.id);
      out_.byte(static_cast<std::uint8_t>(t.phase));
      out_.real(t.position.x);
      out_.real(t.position.y);
    }
  }
  if (screenChanged) {
    out_.byte(kScreen);
    out_.signedVarint(now.screenWidth);
    out_.signedVarint(now.screenHeight);
    out_.byte(static_cast<std::uint8_t>(now.orientation));
    for (float edge :
         {now.safeInsets.left, now.safeInsets.top, now.safeInsets.right, now.safeInsets.bottom})
      out_.real(edge);
  }
  if (axesChanged) {
    out_.byte(kAxes);
    out_.varint(now.axes.size());
    for (const auto& [axis, v] : now.axes) {
      name(axis);
      out_.real(v);
    }
  }
  for (const OutsideAction& action : frame.actions) {
    out_.byte(kAction);
    out_.byte(static_cast<std::uint8_t>(action.kind));
    out_.signedVarint(action.object);
    out_.signedVarint(action.component);
    switch (action.kind) {
      case OutsideAction::Kind::Call:
      case OutsideAction::Kind::Set:
        name(action.name);
        out_.varint(action.values.size());
        for (const Value& v : action.values) value(v);
        break;
      case OutsideAction::Kind::PointerDrag:
        out_.real(action.within.x);
        out_.real(action.within.y);
        break;
      case OutsideAction::Kind::Resize:
        out_.signedVarint(action.width);
        out_.signedVarint(action.height);
        break;
      default:
        break;
    }
  }
  out_.byte(kEnd);
  // Moves on only now, because the comparisons above, tilt steps included, need the old input.
  last_ = now;
}

// Closing the row early does no harm when more frames follow: the next equal ones start a new
// count, and the reader takes counts one after another. The returned reference is to the writer's
// own buffer, which later frames change.
const std::vector<std::uint8_t>& FrameWriter::bytes() {
  flushSame();
  return out_.bytes();
}

FrameReader::FrameReader(std::span<const std::uint8_t> bytes, float firstSeconds, InputState start)
    : in_(bytes), seconds_(firstSeconds), last_(std::move(start)) {}

std::string FrameReader::name() {
  const std::uint64_t number = in_.varint();
  // A number below the list's size is a known name, one equal to it brings a new name along, and a
  // higher one cannot come from the writer.
  if (number < names_.size()) return names_[static_cast<std::size_t>(number)];
  if (number != names_.size()) {
    in_.fail();
    return {};
  }
  names_.push_back(in_.text());
  return names_.back();
}

Value FrameReader::value() {
  switch (in_.byte()) {
    case kVoid:
      return {};
    case kBool:
      return in_.byte() != 0;
    case kInt:
      return static_cast<std::int32_t>(in_.signedVarint());
    case kFloat:
      return in_.real();
    case kString:
      return in_.text();
    case kVector: {
      Vec3 v;
      v.x = in_.real();
      v.y = in_.real();
      v.z = in_.real();
      return v;
    }
    default:
      in_.fail();
      return {};
  }
}

bool FrameReader::next(ReplayFrame& frame) {
  frame.actions.clear();
  if (failed_) return false;
  if (same_ > 0) {
    --same_;
    frame.unscaledSeconds = seconds_;
    frame.input = last_;
    return true;
  }
  // Only here, between frames, does running out of bytes count as the proper end.
  if (in_.atEnd()) return false;
  // Changes gather in a copy, and last_ takes them over only at kEnd.
  InputState now = last_;
  bool first = true;
  for (;;) {
    const std::uint8_t op = in_.byte();
    if (in_.failed()) break;
    // Only valid as a frame's first operation; later on it lands in the default case and fails.
    // This frame uses up one, so a count of 5 leaves 4 for later calls.
    if (op == kSame && first) {
      same_ = in_.varint();
      if (same_ == 0 || in_.failed()) break;
      --same_;
      frame.unscaledSeconds = seconds_;
      frame.input = last_;
      return true;
    }
    first = false;
    if (op == kEnd) {
      frame.unscaledSeconds = seconds_;
      frame.input = now;
      last_ = std::move(now);
      return true;
    }
    switch (op) {
      case kSeconds:
        seconds_ = in_.real();
        if (!plausibleFrameTime(seconds_)) in_.fail();
        break;
      case kTilt: {
        const std::uint8_t which = in_.byte();
        for (int i = 0; i < 3; ++i) {
          if (!(which & (1 << i))) continue;
          const std::uint64_t code = in_.varint();
          std::int64_t before = 0;
          // An even code needs the axis to be on a step already, as the writer's was; odd codes
          // other than 1 fail.
          if (code == 1) {
            component(now.acceleration, i) = in_.real();
          } else if (!(code & 1) && onStep(component(now.acceleration, i), before)) {
            // Code 24 gives zigzag 12 and a difference of 6, so 1024 steps become 1030; code 2
            // gives zigzag 1 and a difference of -1.
            const std::uint64_t zig = code >> 1;
            const std::int64_t delta =
                static_cast<std::int64_t>(zig >> 1) ^ -static_cast<std::int64_t>(zig & 1);
            component(now.acceleration, i) = static_cast<float>(before + delta) / kTiltSteps;
          } else {
            in_.fail();
          }
        }
        break;
      }
      case kKeys:
        now.held = static_cast<std::uint32_t>(in_.varint());
        now.pressed = static_cast<std::uint32_t>(in_.varint());
        now.released = static_cast<std::uint32_t>(in_.varint());
        break;
      case kTouches: {
        now.touches.resize(in_.count());
        for (Touch& t : now.touches) {
          t.id = static_cast<int>(in_.signedVarint());
          const std::uint8_t phase = in_.byte();
          if (phase > static_cast<std::uint8_t>(TouchPhase::Canceled)) in_.fail();
          t.phase = static_cast<TouchPhase>(phase);
          t.position.x = in_.real();
          t.position.y = in_.real();
        }
        break;
      }
      case kScreen: {
        now.screenWidth = static_cast<int>(in_.signedVarint());
        now.screenHeight = static_cast<int>(in_.signedVarint());
        const std::uint8_t orientation = in_.byte();
        if (orientation > static_cast<std::uint8_t>(Orientation::LandscapeRight)) in_.fail();
        now.orientation = static_cast<Orientation>(orientation);
        for (float* edge : {&now.safeInsets.left, &now.safeInsets.top, &now.safeInsets.right,
                            &now.safeInsets.bottom})
          *edge = in_.real();
        break;
      }
      case kAxes: {
        // The whole list was written, so axes missing from it have to go.
        now.axes.clear();
        const std::size_t count = in_.count();
        for (std::size_t i = 0; i < count && !in_.failed(); ++i) {
          std::string axis = name();
          now.axes.insert_or_assign(std::move(axis), in_.real());
        }
        break;
      }
      case kAction: {
        OutsideAction action;
        const std::uint8_t kind = in_.byte();
        if (kind > static_cast<std::uint8_t>(OutsideAction::Kind::Resize)) in_.fail();
        action.kind = static_cast<OutsideAction::Kind>(kind);
        action.object = in_.signedVarint();
        action.component = static_cast<std::int32_t>(in_.signedVarint());
        switch (action.kind) {
          case OutsideAction::Kind::Call:
          case OutsideAction::Kind::Set: {
            action.name = name();
            const std::size_t count = in_.count();
            for (std::size_t i = 0; i < count && !in_.failed(); ++i)
              action.values.push_back(value());
            break;
          }
          case OutsideAction::Kind::PointerDrag:
            action.within.x = in_.real();
            action.within.y = in_.real();
            break;
          case OutsideAction::Kind::Resize:
            action.width = static_cast<int>(in_.signedVarint());
            action.height = static_cast<int>(in_.signedVarint());
            break;
          default:
            break;
        }
        frame.actions.push_back(std::move(action));
        break;
      }
      default:
        in_.fail();
        break;
    }
    if (in_.failed()) break;
  }
  // Every break ends up here, and the failure is final: later calls return false at once, because
  // names and input may no longer match the writer's.
  failed_ = true;
  return false;
}

}  // namespace vx
