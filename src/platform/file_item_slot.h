// Text items as files, each named by its path. A write goes to a temporary file beside the item
// and is renamed over it, so a crash or a full disk mid-write leaves the old item whole.
#pragma once

#include "platform/settings_item_slot.h"

namespace vx {

class FileItemSlot final : public SettingsItemSlot {
 public:
  std::optional<std::string> read(std::string_view path) override;
  bool write(std::string_view path, std::string_view text) override;
};

}  // namespace vx
