/*
 * Reads and replaces whole files, reporting failure through the return value. A write fills and
 * syncs a temporary file first, and only a complete one is renamed over the item.
 */
#include "platform/file_item_slot.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace vx {

namespace {

// Process ids do not tell writers apart everywhere (node's runtime reports one fixed id), so the
// temporary name carries random digits instead.
std::string temporaryName(std::string_view path) {
  std::random_device entropy;
  return std::string(path) + ".tmp-" + std::to_string(entropy()) + std::to_string(entropy());
}

}  // namespace

std::optional<std::string> FileItemSlot::read(std::string_view path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) return std::nullopt;
  std::ifstream in{std::filesystem::path(path), std::ios::binary};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that failed to open gives nullopt, while an empty one gives an empty string.
  if (!in && !in.eof()) return std::nullopt;
  return text;
}

bool FileItemSlot::write(std::string_view path, std::string_view text) {
  const std::string temporary = temporaryName(path);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  // Synced before the rename, or a crash could leave the new name on missing data.
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
            std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
  // Closes even after a failed write, and a failed close counts as failure.
  ok = std::fclose(file) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, std::filesystem::path(path), ec);
  if (!ok || ec) {
    // No partial temporary is left beside the item.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace vx
