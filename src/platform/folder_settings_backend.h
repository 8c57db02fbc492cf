// The durable medium a data folder holds for the settings store. Each platform builds its own:
// an SQLite file natively, one text file where the platform has no SQLite (node).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings_store.h"

namespace vx {

// Opens or creates the medium inside the existing `folder`. A damaged medium is set aside with one
// warning and replaced by an empty one; nullptr, with an error logged, when none can be had.
std::unique_ptr<SettingsBackend> openFolderSettingsBackend(const std::filesystem::path& folder,
                                                           Log& log);

}  // namespace vx
