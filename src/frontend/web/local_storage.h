// The browser's localStorage, item by item. Writes are synchronous: when one returns, the item
// is in the browser's store, which keeps it across reloads and closed tabs.
//
// An item is a string of UTF-16 code units; here it is bytes, each unit or pair as UTF-8 and a
// lone surrogate as the three bytes it would take, so every item reads back and is copied
// exactly, NUL and broken pairs included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::web {

struct ItemReading {
  std::optional<std::string> text;  // nullopt: absent, or unreadable when `error` says why
  std::string error;
};

ItemReading readItem(std::string_view name);
// Empty when written; otherwise why the browser refused (storage full or switched off).
std::string writeItem(std::string_view name, std::string_view text);
void removeItem(std::string_view name);

}  // namespace vx::web
