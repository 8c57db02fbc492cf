// Watching a replay: the run plays from its start in a world of its own (the game's world and
// its stored values are left as they were), at 1x, 2x or 4x, paused or skipped ahead from a
// banner that says it is a replay. The banner is a small world of its own too, drawn over the
// replay's, so nothing of it enters the replay's state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "frontend/replay/replay_keeper.h"
#include "platform/behaviour.h"
#include "platform/replay_player.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

// The banner's buttons call these.
class ReplayControls : public vx::Behaviour<ReplayControls> {
 public:
  std::int32_t speed = 1;
  bool paused = false;
  std::int32_t skips = 0;  // skips asked for and not yet done
  bool leave = false;
  bool save = false;   // the player asked to keep it as a file
  bool share = false;  // ... or to send it (where the device can)

  void Save() { save = true; }
  void Share() { share = true; }
  void Speed(std::int32_t times) { speed = times; }
  void Pause() { paused = !paused; }
  void Skip() { ++skips; }
  void Leave() { leave = true; }
  static void describe(vx::TypeBuilder<ReplayControls>& t);
};

class ReplayViewer {
 public:
  // Plays the replay up to its run's start at once (nothing is shown of what came before).
  // `sharing` adds a SHARE button beside SAVE (the page, where a phone may send files on).
  explicit ReplayViewer(Watchable watchable, bool sharing = false);

  // A SAVE or SHARE press not yet acted on; taking it clears it.
  bool takeSave() { return std::exchange(controls_->save, false); }
  bool takeShare() { return std::exchange(controls_->share, false); }

  // One shown frame: `steps` of the game's fixed frames pass, times the speed, unless paused.
  void advance(int steps);
  // Done: left by the player, or some seconds after the end.
  bool done() const;
  void leave() { controls_->leave = true; }

  vx::World& shown() { return *world_; }
  vx::World& banner() { return banner_; }
  const vx::Replay& replay() const { return watched_.replay; }
  // The replay as a file to keep or send: opened, it starts where this one did.
  vx::Replay shareable() const { return markedForWatching(watched_); }
  // "this replay no longer matches the game" once it stops matching.
  bool drifted() const { return player_->driftFrame() >= 0; }

 private:
  void buildBanner(bool sharing);
  void showStatus();

  Watchable watched_;
  std::unique_ptr<vx::World> world_;
  std::unique_ptr<vx::ReplayPlayer> player_;
  vx::World banner_;
  ReplayControls* controls_ = nullptr;
  vx::Text* status_ = nullptr;
  int shownAfterEnd_ = 0;
};

// Frames a skip jumps ahead: ten seconds of play.
inline constexpr int kSkipFrames = 600;

}  // namespace game
