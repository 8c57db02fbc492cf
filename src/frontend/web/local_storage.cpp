#include "frontend/web/local_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace vx::web {
namespace {

// clang-format off
// Absent and unreadable items come back as a null pointer; the text is the caller's to free.
EM_JS(char*, read_item, (const char* name), {
  try {
    const text = localStorage.getItem(UTF8ToString(name));
    return text === null ? 0 : allocateUTF8(text);
  } catch (error) {
    return 0;
  }
});

EM_JS(int, write_item, (const char* name, const char* text, int length), {
  try {
    localStorage.setItem(UTF8ToString(name), UTF8ToString(text, length));
    return 1;
  } catch (error) {
    return 0;
  }
});

EM_JS(void, remove_item, (const char* name), {
  try {
    localStorage.removeItem(UTF8ToString(name));
  } catch (error) {
  }
});
// clang-format on

}  // namespace

std::optional<std::string> readItem(std::string_view name) {
  char* text = read_item(std::string(name).c_str());
  if (!text) return std::nullopt;
  std::string item(text);
  std::free(text);
  return item;
}

bool writeItem(std::string_view name, std::string_view text) {
  const std::string copy(text);
  return write_item(std::string(name).c_str(), copy.c_str(), static_cast<int>(copy.size())) != 0;
}

void removeItem(std::string_view name) { remove_item(std::string(name).c_str()); }

}  // namespace vx::web
