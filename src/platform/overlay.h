// Overlay labels: text that components draw over the frame in the overlay pass. Each pass
// records exactly what it drew, so tests, the console and the renderer read the same labels.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace vx {

// Screen pixels: left, top, width, height, with the origin at the top left.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class TextAlign { UpperLeft, UpperCenter, MiddleLeft, MiddleCenter, LowerCenter };

struct LabelStyle {
  int fontSize = 24;
  Color color{1, 1, 1, 1};
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  bool outline = true;  // drawn with a dark outline so it reads over the scene
};

// Where a label lies among the widgets. A run's own words (its events, hints and lessons) lie
// beneath any screen laid over the run, such as the pause card's dimming, so that screen reads
// clearly; the words that belong to such a screen (its title) lie over it. Adverts cover both.
enum class LabelLayer { OverScreens, UnderScreens };

struct OverlayLabel {
  Rect rect;
  std::string text;
  LabelStyle style;
  LabelLayer layer = LabelLayer::OverScreens;
};

class Overlay {
 public:
  void label(Rect rect, std::string text, const LabelStyle& style = {},
             LabelLayer layer = LabelLayer::OverScreens) {
    labels_.push_back({rect, std::move(text), style, layer});
  }
  // The labels of the last complete overlay pass.
  const std::vector<OverlayLabel>& labels() const { return labels_; }
  void beginPass() { labels_.clear(); }

 private:
  std::vector<OverlayLabel> labels_;
};

}  // namespace vx
