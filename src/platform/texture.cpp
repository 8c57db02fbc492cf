/*
 * Turns a file or encoded bytes into a Texture. readFileBytes loads the raw bytes, decodeImage has
 * them decoded, and textureFrom takes over the resulting pixels. Each failure is logged where it
 * is found and comes back as an empty result.
 */
#include "platform/texture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log.h"
#include "platform/picture_decoder.h"

namespace vx {

// O_NONBLOCK keeps the open from waiting on a named pipe that has no writer; fstat then turns away
// whatever is not a regular file.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                       Log& log) {
  // The system's own calls: a stream throws from inside the library when a read fails (a
  // failing disk), and a folder or a device opens as a stream too.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    log.warning("cannot open " + path.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    log.warning("cannot open " + path.string() + ": not a file");
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  // A read may return fewer bytes than asked for, so only 0 ends the loop; an interrupted read is
  // tried again. An empty file yields an empty vector, not nullopt, and decodeImage refuses it.
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.insert(bytes.end(), buffer, buffer + got);
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      // Saved first, because close may overwrite errno before the message is built.
      const int failed = errno;
      ::close(fd);
      log.warning("cannot read " + path.string() + ": " + std::strerror(failed));
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

std::shared_ptr<Texture> decodeImage(std::span<const std::uint8_t> bytes, std::string name,
                                     Log& log) {
  if (bytes.empty()) {
    log.warning("picture " + name + " is empty");
    return nullptr;
  }
  return textureFrom(decodePicture(bytes, kMaxPictureSide), std::move(name), log);
}

std::shared_ptr<Texture> textureFrom(PictureDecoding decoded, std::string name, Log& log) {
  if (!decoded.picture) {
    log.warning("picture " + name + " cannot be decoded: " + decoded.error);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = decoded.picture->width;
  texture->height = decoded.picture->height;
  // Moved, since a picture of 8192 by 8192 holds 256 MiB of pixels.
  texture->rgba = std::move(decoded.picture->rgba);
  return texture;
}

}  // namespace vx
