// The page's settings store: the game's progress kept in the browser.
#pragma once

#include <memory>

#include "platform/settings_store.h"

namespace vx {
class Log;
}

namespace vx::web {

inline constexpr const char* kSettingsItem = "vantraxis.settings";

std::unique_ptr<vx::SettingsStore> openPageStore(vx::Log& log);

}  // namespace vx::web
