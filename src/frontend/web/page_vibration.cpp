#include "frontend/web/page_vibration.h"

#include <emscripten/emscripten.h>

#include <vector>

namespace vx::web {
namespace {

// clang-format off
EM_JS(int, can_vibrate, (), {
  const touch = navigator.maxTouchPoints > 0 || "ontouchstart" in window;
  return touch && typeof navigator.vibrate === "function" ? 1 : 0;
});

// A page that has not been touched yet is refused the motor; the browser then only warns.
EM_JS(void, vibrate_pattern, (const int* pattern, int count), {
  const times = Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count));
  try {
    navigator.vibrate(times);
  } catch (error) {
  }
});
// clang-format on

class PageVibration : public vx::HapticsBackend {
 public:
  void vibrate(std::span<const int> pattern) override {
    const std::vector<int> times(pattern.begin(), pattern.end());
    vibrate_pattern(times.data(), static_cast<int>(times.size()));
  }
};

}  // namespace

std::unique_ptr<vx::HapticsBackend> openPageVibration() {
  if (!can_vibrate()) return nullptr;
  return std::make_unique<PageVibration>();
}

}  // namespace vx::web
