// Text items as files, each named by its path. A write goes to a temporary file beside the item
// and is renamed over it, so a crash or a full disk mid-write leaves the old item whole.
#pragma once

#include <string>

#include "platform/settings_item_slot.h"

namespace vx {

class FileItemSlot final : public SettingsItemSlot {
 public:
  // A missing path reads as absent; a folder, a device or a file that cannot be opened or read
  // to its end is unreadable, with the system's reason.
  Reading read(std::string_view path) override;
  bool write(std::string_view path, std::string_view text) override;
  std::string lastError() const override { return lastError_; }

 private:
  std::string lastError_;
};

}  // namespace vx
