// Named text items that a platform keeps durably: files in a folder, or a browser's
// localStorage. The settings store's item backend keeps all progress in one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

class SettingsItemSlot {
 public:
  // An item as read: its whole text, or none. No text with an `error` means the item may be there
  // but could not be read (permissions, a failing disk, storage switched off): unlike an absent
  // item, it must never be written over.
  struct Reading {
    std::optional<std::string> text;
    std::string error;
    bool unreadable() const { return !error.empty(); }
  };

  virtual ~SettingsItemSlot() = default;
  virtual Reading read(std::string_view name) = 0;
  // Replaces the item whole, so a reader sees either the old text or the new one, never a mix.
  // False when the medium refused (full, read-only); the old text is then still there, and
  // lastError() says why.
  virtual bool write(std::string_view name, std::string_view text) = 0;
  // Why the last write was refused, in the medium's words ("No space left on device").
  virtual std::string lastError() const { return {}; }
};

}  // namespace vx
