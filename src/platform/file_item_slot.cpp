#include "platform/file_item_slot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

std::string reason(int error) { return std::strerror(error); }

}  // namespace

SettingsItemSlot::Reading FileItemSlot::read(std::string_view path) {
  const std::string name(path);
  // Only the system's own calls here: a stream reports a failing read by throwing from inside
  // the library, or by a bare failure flag that does not say why.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return {std::nullopt, reason(errno)};
  }
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  const int why = errno;
  if (!known || !S_ISREG(info.st_mode)) {
    ::close(fd);
    if (!known) return {std::nullopt, reason(why)};
    return {std::nullopt, S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a file"};
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      const int failed = errno;
      ::close(fd);
      return {std::nullopt, reason(failed)};
    }
  }
  ::close(fd);
  return {std::move(text), {}};
}

bool FileItemSlot::write(std::string_view path, std::string_view text) {
  const std::string temporary = temporaryName(path);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    lastError_ = "cannot create " + temporary + ": " + reason(errno);
    return false;
  }
  errno = 0;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
            std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
  int why = errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    why = errno;
  }
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, std::filesystem::path(path), ec);
  if (!ok || ec) {
    lastError_ = ec ? ec.message() : reason(why != 0 ? why : EIO);
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace vx
