// The settings store's item slot in the browser: localStorage items. In a tab that another tab
// of the game opened before, writes are left undone (and reported done): that tab's progress is
// the one kept, and the page has said so.
#pragma once

#include "platform/settings_item_slot.h"

namespace vx::web {

class LocalStorageSlot final : public vx::SettingsItemSlot {
 public:
  std::optional<std::string> read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
};

}  // namespace vx::web
