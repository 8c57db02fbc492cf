// The frames of a replay, packed: each frame says only what changed since the one before (the
// tilt by steps of 1/4096 g where it falls on them, keys as masks, touches, the screen, the
// axes, the frame time) and the actions done before it; a row of frames with nothing new is
// one count. Names of operations, fields and axes are written once and then by number.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/replay.h"
#include "platform/replay_bytes.h"

namespace vx {

// A frame time the game's front ends step by: from 0 (a step with no time) to a second.
inline bool plausibleFrameTime(float seconds) { return seconds >= 0 && seconds <= 1; }

class FrameWriter {
 public:
  // `firstSeconds` and `start` are what the replay's header holds: the frame time and the input
  // the first frame is told apart from.
  FrameWriter(float firstSeconds, InputState start);
  void add(const ReplayFrame& frame);
  // The packed frames so far, with any row of unchanged frames written out.
  const std::vector<std::uint8_t>& bytes();
  std::int64_t frames() const { return frames_; }

 private:
  void flushSame();
  void name(const std::string& text);
  void value(const Value& v);

  ByteWriter out_;
  float seconds_;
  InputState last_;
  std::map<std::string, std::uint64_t, std::less<>> names_;
  std::uint64_t same_ = 0;
  std::int64_t frames_ = 0;
};

class FrameReader {
 public:
  FrameReader(std::span<const std::uint8_t> bytes, float firstSeconds, InputState start);
  // The next frame; false at the end or when the bytes do not make sense (failed() says which).
  bool next(ReplayFrame& frame);
  bool failed() const { return failed_; }

 private:
  std::string name();
  Value value();

  ByteReader in_;
  float seconds_;
  InputState last_;
  std::vector<std::string> names_;
  std::uint64_t same_ = 0;
  bool failed_ = false;
};

}  // namespace vx
