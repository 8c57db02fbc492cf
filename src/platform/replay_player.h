// Plays a replay into a world of its own: the world starts as the recorded one did (seed, a copy
// of the stored values, the input), and each step puts one frame's input and actions to it and
// runs the frame, comparing the state with the recording every second.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/replay.h"
#include "platform/replay_frames.h"
#include "platform/world.h"

namespace vx {

// A world as the recorded one was before its first scene: the caller loads the same scene.
std::unique_ptr<World> makeReplayWorld(const Replay& replay);

class ReplayPlayer : public FrameObserver {
 public:
  ReplayPlayer(const Replay& replay, World& world);
  ~ReplayPlayer() override;
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Plays the next frame; false (and nothing done) after the last.
  bool step();
  bool finished() const { return played_ >= replay_.frameCount; }
  std::int64_t framesPlayed() const { return played_; }
  // The frame after which the state first differed from the recording, or -1.
  std::int64_t driftFrame() const { return drift_; }
  // State checks compared so far.
  std::int64_t checksCompared() const { return compared_; }

  void frameBegins(World&, float) override {}
  void frameEnded(World& world) override;

 private:
  const Replay& replay_;
  World& world_;
  FrameReader reader_;
  std::size_t nextCheck_ = 0;
  std::int64_t played_ = 0;
  std::int64_t drift_ = -1;
  std::int64_t compared_ = 0;
};

}  // namespace vx
