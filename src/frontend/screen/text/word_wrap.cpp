/*
 * Wraps greedily: words collect in a pending line, which moves to the output when the next word
 * would make it too wide or the text itself breaks there. The last pending line is added on
 * return.
 */
#include "frontend/screen/text/word_wrap.h"

namespace vx::screen {

std::string wrapToWidth(const FontAtlas& font, std::string_view text, float pixelSize,
                        float width) {
  std::string out;
  std::string line;
  const auto wide = [&](const std::string& candidate) {
    return font.measure(candidate, pixelSize).width > width;
  };
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = text.find_first_of(" \n", at);
    const std::string_view word = text.substr(at, end == std::string_view::npos ? end : end - at);
    const std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    // An empty line takes its word unmeasured, so no line break is put before an overlong first
    // word.
    if (!line.empty() && wide(joined)) {
      out += line + '\n';
      line = std::string(word);
    } else {
      line = joined;
    }
    if (end == std::string_view::npos) break;
    if (text[end] == '\n') {
      out += line + '\n';
      line.clear();
    }
    at = end + 1;
  }
  return out + line;
}

}  // namespace vx::screen
