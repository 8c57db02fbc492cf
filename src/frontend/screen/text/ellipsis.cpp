#include "frontend/screen/text/ellipsis.h"

#include <cstddef>
#include <vector>

namespace vx::screen {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string fitWithEllipsis(const FontAtlas& font, std::string_view line, float pixelSize,
                            float width) {
  if (font.lineWidth(line, pixelSize) <= width) return std::string(line);
  // Where a character starts: the only places the line may be cut.
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!continuesCharacter(line[i])) cuts.push_back(i);
  }
  const auto shortened = [&](std::size_t cut) {
    std::string text(line.substr(0, cut));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + std::string(kEllipsis);
  };
  // The widths grow with the cut, so the longest start that fits is found by halving.
  std::size_t fits = 0;  // index into cuts of the longest start known to fit; 0 keeps nothing
  std::size_t low = 1;
  std::size_t high = cuts.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (font.lineWidth(shortened(cuts[middle]), pixelSize) <= width) {
      fits = middle;
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (fits == 0) {
    return font.lineWidth(kEllipsis, pixelSize) <= width ? std::string(kEllipsis) : std::string();
  }
  return shortened(cuts[fits]);
}

}  // namespace vx::screen
