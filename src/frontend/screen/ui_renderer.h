// Draws the interface over the scene: every active widget in draw order (panels and images with
// their fill, raw images, texts, with buttons lit while the pointer is on them
// and the keys' focus ringed), then the overlay
// labels of the last overlay pass at their rectangles.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/text/font_atlas.h"
#include "frontend/screen/text/text_renderer.h"
#include "frontend/screen/texture_cache.h"
#include "frontend/screen/ui/ui_batch.h"
#include "platform/overlay.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace vx::screen {

class WidgetPointer;

// The interface's two fonts, baked. Baking needs no GL, so it can go on while the window opens.
struct UiFonts {
  std::unique_ptr<FontAtlas> regular;
  std::unique_ptr<FontAtlas> bold;
  std::string error;  // why one is missing
  static UiFonts load();
};

// Where a short notice across the screen goes: as low as it hides none of `buttons` (screen
// rectangles), `height` tall.
vx::Rect noticeBand(const std::vector<vx::Rect>& buttons, glm::vec2 screen, float height);

// A text as the last frame drew it: its words, and the box its lines took on screen.
struct DrawnText {
  std::string text;
  UiRect box;
};

class UiRenderer {
 public:
  static std::unique_ptr<UiRenderer> create(TextureCache& textures, std::string* error);
  static std::unique_ptr<UiRenderer> create(TextureCache& textures, UiFonts fonts,
                                            std::string* error);

  // Returns the draw calls it made. `focused`, when given, is ringed: the keys' focus. A `notice`
  // from the front end itself (saving has stopped) goes along the bottom edge, over everything.
  int draw(vx::World& world, glm::ivec2 framebuffer, const WidgetPointer& pointer,
           const vx::Object* focused = nullptr, std::string_view notice = {});
  // For a framebuffer of the interface's own that keeps its picture: a frame that would draw
  // what the last one drew leaves it as it is (see UiBatch::keepPicture).
  void keepPicture(bool keep) { batch_->keepPicture(keep); }
  void forgetPicture() { batch_->forgetPicture(); }
  // Draws a panel, both fonts and every texture kind once in the framebuffer's top-left corner,
  // so that a driver compiling shaders on first use does so now and not in play.
  void prepare(glm::ivec2 framebuffer);
  // With `on`, every frame keeps its texts, the widgets' and the overlay labels', in the order
  // drawn: where words land, which a widget's or a label's rectangle alone does not say. Off by
  // default: only a test of the layout reads them.
  void recordTexts(bool on) { recordTexts_ = on; }
  const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

 private:
  explicit UiRenderer(TextureCache& textures) : textures_(textures) {}
  void drawWidget(const vx::Object& object, glm::vec2 screen, float scale,
                  const WidgetPointer& pointer, bool focused);

  TextureCache& textures_;
  std::unique_ptr<UiBatch> batch_;
  std::unique_ptr<FontAtlas> regular_;
  std::unique_ptr<FontAtlas> bold_;
  std::unique_ptr<TextRenderer> regularText_;
  std::unique_ptr<TextRenderer> boldText_;
  bool recordTexts_ = false;
  std::vector<DrawnText> drawnTexts_;
};

}  // namespace vx::screen
