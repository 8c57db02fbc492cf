/*
 * Each frame, measures how far down the screen the title's letters reach and lowers the listed
 * lines by one shared amount, so that those beneath the title clear it. The first frame that finds
 * the lines remembers their offsets, and every shift starts from those, so it follows a change of
 * screen size and falls back to zero when there is room.
 */
#include "content/paused_title_room.h"

#include <algorithm>

#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {
// How wide "Paused" is, in its letters' size (bold, six letters, with their outline).
constexpr float kTitleEms = 4.2f;
}  // namespace

void PausedTitleRoom::lateUpdate() {
  if (built_.empty()) {
    for (const vx::Ref<vx::Object>& line : lines) {
      const auto* rect = line ? line->get<vx::UiRect>() : nullptr;
      if (rect) built_.push_back({line, rect->offset});
    }
  }
  if (!ui) return;
  const vx::Input& input = world().input();
  const vx::Vec2 screen{static_cast<float>(input.screenWidth),
                        static_cast<float>(input.screenHeight)};
  const float scale = vx::uiScale(screen);
  if (scale <= 0) return;
  // The title's letters: centred in its place, as tall as its size, with their outline.
  const vx::Rect place = ui->pausedPlace();
  const auto letters = static_cast<float>(ui->KillStyle.fontSize);
  const float outline = std::max(1.5f, letters / 16);
  const float bottom = place.y + place.height / 2 + letters / 2 + outline + gap * scale;
  const float halfWidth = letters * kTitleEms / 2;
  const float middle = place.x + place.width / 2;

  float down = 0;
  for (const Built& built : built_) {
    if (!built.line) continue;
    auto* rect = built.line->get<vx::UiRect>();
    // Back to the built offset before measuring: with last frame's shift still in, the line would
    // seem clear and jump back up every other frame.
    rect->offset = built.offset;
    const vx::Rect at = vx::screenRect(*built.line, screen);
    const bool under = at.x < middle + halfWidth && middle - halfWidth < at.x + at.width;
    // With the bottom at 300 and line tops at 260 and 340, a scale of 2 gives 20 reference pixels,
    // for both lines.
    if (under && at.y < bottom) down = std::max(down, (bottom - at.y) / scale);
  }
  for (const Built& built : built_) {
    if (built.line) built.line->get<vx::UiRect>()->offset = built.offset + vx::Vec2{0, down};
  }
}

void PausedTitleRoom::describe(vx::TypeBuilder<PausedTitleRoom>& t) {
  t.name("PausedTitleRoom")
      .field("ui", &PausedTitleRoom::ui)
      .field("lines", &PausedTitleRoom::lines)
      .field("gap", &PausedTitleRoom::gap);
}

}  // namespace game
