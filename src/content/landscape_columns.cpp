#include "content/landscape_columns.h"

#include <algorithm>
#include <limits>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kColumnMargin = 20;  // reference pixels at each side of a column
}  // namespace

void LandscapeColumns::start() { apply(); }
void LandscapeColumns::onEnable() { apply(); }
void LandscapeColumns::onScreenResize() { apply(); }

void LandscapeColumns::apply() {
  // Widgets are remembered where they were built, the first time they are seen, so that one added
  // later by another part of the scene is laid out as well.
  for (vx::Object* child : object().children()) {
    auto* rect = child->get<vx::UiRect>();
    if (!rect || rect->stretch || rect->anchor.x != 0.5f || rect->anchor.y != 0) continue;
    const bool known = std::any_of(built_.begin(), built_.end(),
                                   [child](const Built& b) { return b.child.get() == child; });
    if (!known)
      built_.push_back({vx::Ref<vx::Object>(*child), rect->anchor, rect->offset, rect->size.x});
  }
  std::erase_if(built_, [](const Built& b) { return !b.child; });

  const vx::Input& screen = world().input();
  const bool landscape = screen.screenWidth > screen.screenHeight;
  const auto spans = [this](const vx::Object& child) {
    return std::find(spanning.begin(), spanning.end(), child.name()) != spanning.end();
  };
  constexpr float kNone = std::numeric_limits<float>::max();
  float firstSpanning = kNone, firstLeft = kNone, firstRight = kNone;
  for (const Built& b : built_) {
    float& first = spans(*b.child) ? firstSpanning : b.offset.y < split ? firstLeft : firstRight;
    first = std::min(first, b.offset.y);
  }
  // Each column's share of the screen's width in reference pixels, less a margin at each side.
  const vx::Vec2 size{static_cast<float>(screen.screenWidth),
                      static_cast<float>(screen.screenHeight)};
  const float scale = vx::uiScale(size);
  const float column = scale > 0 ? size.x / scale / 2 - 2 * kColumnMargin : 0;
  for (const Built& b : built_) {
    auto* rect = b.child->get<vx::UiRect>();
    rect->size.x = b.width;
    if (!landscape) {
      rect->anchor = b.anchor;
      rect->offset = b.offset;
    } else if (spans(*b.child)) {
      rect->anchor = b.anchor;
      rect->offset = {b.offset.x, b.offset.y - firstSpanning + titleTop};
    } else {
      const bool left = b.offset.y < split;
      rect->anchor = {left ? 0.25f : 0.75f, 0};
      rect->offset = {b.offset.x, b.offset.y - (left ? firstLeft : firstRight) + top};
      if (column > 0) rect->size.x = std::min(b.width, column);
    }
  }
}

void LandscapeColumns::describe(vx::TypeBuilder<LandscapeColumns>& t) {
  t.name("LandscapeColumns")
      .field("split", &LandscapeColumns::split)
      .field("top", &LandscapeColumns::top);
}

}  // namespace game
