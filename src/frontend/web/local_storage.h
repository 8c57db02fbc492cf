// The browser's localStorage, item by item. Writes are synchronous: when one returns, the item
// is in the browser's store, which keeps it across reloads and closed tabs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::web {

// nullopt when the item is absent or the store cannot be read (storage switched off).
std::optional<std::string> readItem(std::string_view name);
// False when the browser refused (storage full or switched off).
bool writeItem(std::string_view name, std::string_view text);
void removeItem(std::string_view name);

}  // namespace vx::web
