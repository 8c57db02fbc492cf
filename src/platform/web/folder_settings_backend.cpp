// Where there is no SQLite (node), a data folder keeps the progress in one text file, written
// the way the browser writes its item.
#include "platform/folder_settings_backend.h"

#include "platform/file_item_slot.h"
#include "platform/item_settings_backend.h"

namespace vx {

std::unique_ptr<SettingsBackend> openFolderSettingsBackend(const std::filesystem::path& folder,
                                                           Log& log) {
  return ItemSettingsBackend::open(std::make_unique<FileItemSlot>(),
                                   (folder / "settings.txt").string(), log);
}

}  // namespace vx
