// The settings store's item slot in the browser: localStorage items. In a tab that another tab
// of the game holds the claim over, writes are left undone (and reported done): that tab's
// progress is the one kept, and the page has said so.
#pragma once

#include <string>

#include "platform/settings_item_slot.h"

namespace vx::web {

class LocalStorageSlot final : public vx::SettingsItemSlot {
 public:
  Reading read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  std::string lastError() const override { return lastError_; }

 private:
  std::string lastError_;
};

}  // namespace vx::web
