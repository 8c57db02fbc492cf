/*
 * Keeps the settings in an SQLite file, settings.db, inside the folder, and passes on whatever
 * opening it returns.
 */
#include "platform/folder_settings_backend.h"

#include "platform/sqlite_settings_backend.h"

namespace vx {

std::unique_ptr<SettingsBackend> openFolderSettingsBackend(const std::filesystem::path& folder,
                                                           Log& log) {
  return SqliteSettingsBackend::open(folder / "settings.db", log);
}

}  // namespace vx
