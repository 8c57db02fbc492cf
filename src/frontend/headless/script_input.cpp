#include "frontend/headless/script_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace headless {

std::unique_ptr<ScriptInput> ScriptInput::open(const std::string& name, std::string& error) {
  std::unique_ptr<ScriptInput> input(new ScriptInput());
  if (name == "-") {
    input->buffer_.fd = STDIN_FILENO;
    return input;
  }
  // A named pipe opens once its writer does, as the player expects of a script from a pipe.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read the script " + name;
    return nullptr;
  }
  struct stat info {};
  // A folder opens too and reads as empty: it would run nothing and report success.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = "the script " + name + " is a folder, not a file";
    return nullptr;
  }
  input->buffer_.fd = fd;
  input->owned_ = true;
  return input;
}

ScriptInput::~ScriptInput() {
  if (owned_) ::close(buffer_.fd);
}

ScriptInput::Buffer::int_type ScriptInput::Buffer::underflow() {
  if (answers) answers->flush();
  for (;;) {
    const ssize_t got = ::read(fd, data, sizeof data);
    if (got > 0) {
      setg(data, data, data + got);
      return traits_type::to_int_type(data[0]);
    }
    // Interrupted by a signal: reading again finds the end if the signal was one to end on.
    if (got < 0 && errno == EINTR) continue;
    return traits_type::eof();
  }
}

}  // namespace headless
