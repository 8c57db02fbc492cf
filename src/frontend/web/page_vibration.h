// The browser's vibration (navigator.vibrate) behind the engine's haptics, for phones and tablets
// that have it. A computer's browser may answer the call and feel nothing, so only a touch screen
// counts; iOS has no vibration for pages at all.
#pragma once

#include <memory>

#include "platform/haptics.h"

namespace vx::web {

// nullptr where the page cannot vibrate.
std::unique_ptr<vx::HapticsBackend> openPageVibration();

}  // namespace vx::web
