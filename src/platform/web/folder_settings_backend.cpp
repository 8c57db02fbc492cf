#include "platform/folder_settings_backend.h"

namespace vx {

std::unique_ptr<SettingsBackend> openFolderSettingsBackend(const std::filesystem::path&, Log&) {
  return nullptr;
}

}  // namespace vx
