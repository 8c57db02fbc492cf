/*
 * Runs two clocks from the moment the object is enabled: one for the dots, which always advances,
 * and one for the bar, which stands still while the control choice is up. Enabling it again starts
 * both from zero.
 */
#include "content/loading_progress.h"

#include <algorithm>
#include <string>

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kDotSeconds = 0.35f;
constexpr int kMostDots = 3;
}  // namespace

void LoadingProgress::onEnable() {
  elapsed_ = 0;
  dotClock_ = 0;
  show();
}

void LoadingProgress::update() {
  const float frame = world().time().deltaTime;
  dotClock_ += frame;
  if (!controlChoice || !controlChoice->activeSelf()) elapsed_ += frame;
  show();
}

void LoadingProgress::show() {
  if (bar) bar->fillAmount = seconds > 0 ? std::min(1.0f, elapsed_ / seconds) : 1.0f;
  if (caption) {
    // Goes through 0, 1, 2 and 3 dots and round again: 1.2 seconds gives step 3 and three dots,
    // 1.5 gives step 4 and none.
    const int dots = static_cast<int>(dotClock_ / kDotSeconds) % (kMostDots + 1);
    caption->text = "LOADING" + std::string(static_cast<std::size_t>(dots), '.');
  }
}

void LoadingProgress::describe(vx::TypeBuilder<LoadingProgress>& t) {
  t.name("LoadingProgress")
      .field("seconds", &LoadingProgress::seconds)
      .field("bar", &LoadingProgress::bar)
      .field("caption", &LoadingProgress::caption)
      .field("controlChoice", &LoadingProgress::controlChoice);
}

}  // namespace game
