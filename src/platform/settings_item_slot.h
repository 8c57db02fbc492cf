// Named text items that a platform keeps durably: files in a folder, or a browser's
// localStorage. The settings store's item backend keeps all progress in one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

class SettingsItemSlot {
 public:
  virtual ~SettingsItemSlot() = default;
  // The item's whole text; nullopt when there is no such item.
  virtual std::optional<std::string> read(std::string_view name) = 0;
  // Replaces the item whole, so a reader sees either the old text or the new one, never a mix.
  // False when the medium refused (full, read-only); the old text is then still there.
  virtual bool write(std::string_view name, std::string_view text) = 0;
};

}  // namespace vx
