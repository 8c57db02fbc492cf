/*
 * Records each line in the bounded history, then echoes it to standard error if its level reaches
 * the threshold. Callers of takeNew share the one read_ position, while contains searches just the
 * kept lines and moves nothing.
 */
#include "platform/log.h"

#include <cstdio>

namespace vx {

void Log::write(LogLevel level, std::string_view text) {
  lines_.push({level, std::string(text)});
  if (echo_ && level >= echoFrom_) {
    // The explicit lengths are needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(levelName(level).size()),
                 levelName(level).data(), static_cast<int>(text.size()), text.data());
  }
}

std::vector<Log::Line> Log::takeNew(std::size_t* missed) { return lines_.takeSince(read_, missed); }

bool Log::contains(std::string_view fragment) const {
  for (const Line& line : lines_.kept()) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string_view Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace vx
