/*
 * Shows a replay under a banner of controls. The constructor plays unseen up to the run's start,
 * then builds the banner; its buttons only set fields in ReplayControls, and advance acts on them
 * at the next shown frame. Saving, sharing and leaving are left for the owner to pick up through
 * takeSave, takeShare and done.
 */
#include "frontend/replay/replay_viewer.h"

#include <utility>
#include <vector>

#include "content/game_scene.h"
#include "content/widget_kit.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace game {
namespace {
// Shown frames the last picture stays up after the replay's end, before it closes by itself.
constexpr int kEndHold = 180;
}  // namespace

// The names given to op are the ones buildBanner binds its buttons by, so a renamed operation has
// to change in both places.
void ReplayControls::describe(vx::TypeBuilder<ReplayControls>& t) {
  t.name("ReplayControls")
      .field("speed", &ReplayControls::speed)
      .field("paused", &ReplayControls::paused)
      .op("Speed", &ReplayControls::Speed)
      .op("Pause", &ReplayControls::Pause)
      .op("Skip", &ReplayControls::Skip)
      .op("Save", &ReplayControls::Save)
      .op("Share", &ReplayControls::Share)
      .op("Leave", &ReplayControls::Leave);
}

ReplayViewer::ReplayViewer(Watchable watchable, bool sharing) : watched_(std::move(watchable)) {
  world_ = vx::makeReplayWorld(watched_.replay);
  registerScenes(*world_);
  world_->loadScene(kGameSceneIndex);
  player_ = std::make_unique<vx::ReplayPlayer>(watched_.replay, *world_);
  // Stops at the run's start or at the replay's end, whichever comes first, so a start mark past
  // the end cannot loop forever.
  while (player_->framesPlayed() < watched_.startFrame && player_->step()) {
  }
  // Sounds of the frames skipped to get here are not played.
  buildBanner(sharing);
}

void ReplayViewer::buildBanner(bool sharing) {
  vx::Object& bar = banner_.create("ReplayBanner");
  auto& rect = bar.add<vx::UiRect>();
  // At the foot of the screen, clear of the counters along the top.
  rect.anchor = {0.5f, 1};
  rect.pivot = {0.5f, 1};
  rect.offset = {0, -12};
  rect.size = {1060, 150};
  kit::backdrop(bar, vx::Color::fromBytes(70, 40, 130, 220));
  controls_ = &bar.add<ReplayControls>();
  status_ = &kit::textAt(banner_, "Status", bar, {{0, 0}, {0, 0}, {20, 8}, {1020, 56}}, "", 40,
                         kit::kWhite);
  status_->alignment = vx::TextAlign::MiddleLeft;
  struct Control {
    const char* name;
    const char* caption;
    const char* operation;
    std::int32_t argument;
  };
  std::vector<Control> controls = {
      {"Speed1", "1x", "Speed", 1},        {"Speed2", "2x", "Speed", 2},
      {"Speed4", "4x", "Speed", 4},        {"PauseReplay", "PAUSE", "Pause", 0},
      {"SkipReplay", "+10 s", "Skip", 0},  {"SaveReplay", "SAVE", "Save", 0},
      {"LeaveReplay", "LEAVE", "Leave", 0}};
  // Goes in before the last entry, which keeps LEAVE at the right end.
  if (sharing) controls.insert(controls.end() - 1, {"ShareReplay", "SHARE", "Share", 0});
  // Narrower with SHARE so that the row fits the 1060 wide bar: five buttons of 118 end at 964,
  // where five of 140 would end at 1074. Without SHARE, four of 140 end at 922.
  const float wide = sharing ? 118 : 140;
  float x = 20;
  for (const Control& c : controls) {
    // Only the speed buttons carry an argument above 0, which here picks the narrow width and
    // below the form of bind that passes it.
    const float width = c.argument > 0 ? 90 : wide;
    vx::Button& button =
        kit::textButton(banner_, c.name, bar, {{0, 0}, {0, 0}, {x, 70}, {width, 70}},
                        vx::Color::fromBytes(40, 24, 90, 240), c.caption, 32);
    if (c.argument > 0) {
      button.bind(*controls_, c.operation, {c.argument});
    } else {
      button.bind(*controls_, c.operation);
    }
    x += width + 12;
  }
  showStatus();
}

void ReplayViewer::showStatus() {
  std::string text = "REPLAY";
  if (player_->finished()) {
    text += "  -  the end";
  } else if (controls_->paused) {
    text += "  -  paused";
  } else {
    text += "  " + std::to_string(controls_->speed) + "x";
  }
  if (drifted()) text += "  -  this replay no longer matches the game";
  status_->text = text;
}

void ReplayViewer::advance(int steps) {
  // Skips are served before the pause is looked at, so they work on a paused replay too. They run
  // whole within one shown frame and stop early at the end.
  while (controls_->skips > 0) {
    --controls_->skips;
    for (int i = 0; i < kSkipFrames && player_->step(); ++i) {
    }
  }
  if (!controls_->paused) {
    // Speed plays more fixed frames rather than longer ones: 2 steps at 4x play 8, so the replay's
    // state does not depend on the speed chosen.
    for (int i = 0; i < steps * controls_->speed && player_->step(); ++i) {
    }
  }
  // Counts shown frames, paused or not, so a replay paused at its end still closes.
  if (player_->finished()) ++shownAfterEnd_;
  showStatus();
  banner_.frame(0);
}

bool ReplayViewer::done() const { return controls_->leave || shownAfterEnd_ > kEndHold; }

}  // namespace game
