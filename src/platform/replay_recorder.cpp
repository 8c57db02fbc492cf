/*
 * Records a running world into a Replay. Construction notes the starting state and then hooks the
 * recorder up as input listener and frame observer; from there on, actions heard between frames
 * are held until the next frame begins and are packed with its input. The world has to outlive the
 * recorder, whose destructor unhooks it.
 */
#include "platform/replay_recorder.h"

#include <utility>

#include "platform/state_hash.h"

namespace vx {
namespace {

Replay headerOf(World& world, std::uint64_t seed, std::string build, float frameTime) {
  Replay header;
  header.build = std::move(build);
  header.seed = seed;
  header.frameTime = frameTime;
  header.controls = world.input().controls;
  header.canQuit = world.application().canQuit;
  header.canVibrate = world.haptics().available();
  header.adFill = world.adFill();
  header.startInput = InputState::of(world.input());
  header.store = world.settings().values();
  return header;
}

}  // namespace

// header_ must be declared before writer_, which is started from its values.
ReplayRecorder::ReplayRecorder(World& world, std::uint64_t seed, std::string build, float frameTime)
    : world_(world),
      header_(headerOf(world, seed, std::move(build), frameTime)),
      writer_(header_.frameTime, header_.startInput) {
  world_.input().listener = this;
  world_.setFrameObserver(this);
}

ReplayRecorder::~ReplayRecorder() {
  if (world_.input().listener == this) world_.input().listener = nullptr;
  world_.setFrameObserver(nullptr);
}

void ReplayRecorder::mark(std::string kind, std::int32_t value) {
  marks_.push_back({frames_, std::move(kind), value});
}

Replay ReplayRecorder::replay() {
  Replay replay = header_;
  replay.frames = writer_.bytes();
  replay.frameCount = writer_.frames();
  replay.checks = checks_;
  replay.marks = marks_;
  return replay;
}

void ReplayRecorder::heard(const OutsideAction& action) {
  // What the game does to itself inside a frame plays again by itself.
  if (!inFrame_) pending_.push_back(action);
}

void ReplayRecorder::frameBegins(World& world, float unscaledSeconds) {
  inFrame_ = true;
  ReplayFrame frame;
  frame.unscaledSeconds = unscaledSeconds;
  frame.input = InputState::of(world.input());
  frame.actions = std::move(pending_);
  // A moved-from vector has no promised content, so it is emptied by hand.
  pending_.clear();
  writer_.add(frame);
}

void ReplayRecorder::frameEnded(World& world) {
  inFrame_ = false;
  // The frame is counted first, so a check carries the number of frames ended, which the player
  // compares with its own.
  if (++frames_ % kFramesPerCheck == 0) checks_.push_back({frames_, stateHash(world)});
}

}  // namespace vx
