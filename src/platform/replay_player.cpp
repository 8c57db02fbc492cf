#include "platform/replay_player.h"

#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/haptics.h"
#include "platform/input_actions.h"
#include "platform/state_hash.h"

namespace vx {

namespace {
// A replay is watched, not felt; but a session recorded on a phone that vibrates was played with
// the vibration switch on its settings screen, and is built the same way.
class StillHaptics : public HapticsBackend {
 public:
  void vibrate(std::span<const int> /*pattern*/) override {}
};
}  // namespace

std::unique_ptr<World> makeReplayWorld(const Replay& replay) {
  WorldOptions options;
  options.seed = replay.seed;
  auto world = std::make_unique<World>(std::move(options));
  SettingsStore& store = world->settings();
  for (const auto& [key, value] : replay.store) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
    if (const auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
  }
  replay.startInput.restore(world->input());
  world->input().controls = replay.controls;
  world->application().canQuit = replay.canQuit;
  if (replay.canVibrate) world->haptics().setBackend(std::make_unique<StillHaptics>());
  world->adFill() = replay.adFill;
  return world;
}

ReplayPlayer::ReplayPlayer(const Replay& replay, World& world)
    : replay_(replay), world_(world), reader_(replay.frames, replay.frameTime, replay.startInput) {
  world_.setFrameObserver(this);
}

ReplayPlayer::~ReplayPlayer() { world_.setFrameObserver(nullptr); }

bool ReplayPlayer::step() {
  if (finished()) return false;
  ReplayFrame frame;
  if (!reader_.next(frame)) {
    // The file was read whole before playing, so this does not happen; it ends the replay.
    played_ = replay_.frameCount;
    return false;
  }
  for (const OutsideAction& action : frame.actions) repeatAction(world_, action);
  frame.input.restore(world_.input());
  world_.frame(frame.unscaledSeconds);
  return true;
}

void ReplayPlayer::frameEnded(World& world) {
  ++played_;
  while (nextCheck_ < replay_.checks.size() && replay_.checks[nextCheck_].frame < played_)
    ++nextCheck_;
  if (nextCheck_ >= replay_.checks.size() || replay_.checks[nextCheck_].frame != played_) return;
  ++compared_;
  if (drift_ < 0 && stateHash(world) != replay_.checks[nextCheck_].hash) drift_ = played_;
  ++nextCheck_;
}

}  // namespace vx
