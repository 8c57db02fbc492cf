#include "content/clear_of_banner.h"

#include <algorithm>

#include "platform/ad_network.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {
// Reference pixels between the banner and the bar, as between the bar and the screen's edge.
constexpr float kGap = 12;
}  // namespace

void ClearOfBanner::start() {
  built_.clear();
  const auto remember = [this](const vx::Ref<vx::Object>& object) {
    if (!object) return;
    if (const auto* rect = object->get<vx::UiRect>()) built_.push_back({object, rect->offset});
  };
  remember(bar);
  for (const vx::Ref<vx::Object>& object : with) remember(object);
}

void ClearOfBanner::lateUpdate() {
  if (built_.empty() || !built_.front().object) return;
  const vx::Input& input = world().input();
  const vx::Vec2 screen{static_cast<float>(input.screenWidth),
                        static_cast<float>(input.screenHeight)};
  const float scale = vx::uiScale(screen);
  if (scale <= 0) return;
  // Where the bar stands when nothing moves it.
  auto* barRect = built_.front().object->get<vx::UiRect>();
  barRect->offset = built_.front().offset;
  const vx::Rect at = vx::screenRect(*built_.front().object, screen);
  float below = 0;
  for (const vx::Object* object : world().objects()) {
    if (object->parent() || object->name() != "BannerAdvert" || !vx::ads::isAdvertScreen(*object) ||
        !object->activeInHierarchy() || object->destroyRequested())
      continue;
    const vx::Rect banner = vx::screenRect(*object, screen);
    // Only a banner in the bar's upper half pushes it down; one lower down is not at the top.
    const bool overlaps = banner.x < at.x + at.width && at.x < banner.x + banner.width &&
                          banner.y < at.y + at.height / 2 && at.y < banner.y + banner.height;
    if (overlaps) below = std::max(below, banner.y + banner.height - at.y + kGap * scale);
  }
  for (const Built& b : built_) {
    if (auto* rect = b.object ? b.object->get<vx::UiRect>() : nullptr)
      rect->offset = {b.offset.x, b.offset.y + below / scale};
  }
}

void ClearOfBanner::describe(vx::TypeBuilder<ClearOfBanner>& t) {
  t.name("ClearOfBanner").field("bar", &ClearOfBanner::bar).field("with", &ClearOfBanner::with);
}

}  // namespace game
