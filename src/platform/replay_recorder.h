// Records a world from its start: what it starts from, then every frame's input and the outside
// actions before it, and a state hash every second. Made before the first scene is loaded, it
// listens until it is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input_actions.h"
#include "platform/replay.h"
#include "platform/replay_frames.h"
#include "platform/world.h"

namespace vx {

class ReplayRecorder : public InputListener, public FrameObserver {
 public:
  ReplayRecorder(World& world, std::uint64_t seed, std::string build, float frameTime);
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Notes a point of the session at the frames played so far (a run starting).
  void mark(std::string kind, std::int32_t value = 0);
  std::int64_t frames() const { return frames_; }
  // What was recorded so far.
  Replay replay();

  void heard(const OutsideAction& action) override;
  void frameBegins(World& world, float unscaledSeconds) override;
  void frameEnded(World& world) override;

 private:
  World& world_;
  Replay header_;
  FrameWriter writer_;
  std::vector<OutsideAction> pending_;
  std::vector<StateCheck> checks_;
  std::vector<ReplayMark> marks_;
  std::int64_t frames_ = 0;
  bool inFrame_ = false;
};

}  // namespace vx
