#include "frontend/screen/ui_renderer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/screen/text/ellipsis.h"
#include "frontend/screen/text/word_wrap.h"
#include "frontend/screen/ui_styles.h"
#include "frontend/screen/widget_order.h"
#include "frontend/screen/widget_pointer.h"
#include "platform/ad_network.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

constexpr glm::vec4 kGaugeTrack{0.02f, 0.03f, 0.07f, 0.55f};
constexpr glm::vec4 kFocusRing{1.0f, 0.86f, 0.3f, 1.0f};

glm::vec4 rgba(const vx::Color& c) { return {c.r, c.g, c.b, c.a}; }
UiRect toUi(const vx::Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Sprite names with a picture of their own; any other image is a rounded panel in its colour.
bool pictured(std::string_view sprite) {
  return sprite == "glow" || sprite == "reticle" || sprite == "flare" || sprite == "spark";
}

FillMethod fillMethod(vx::Image::Fill fill) {
  switch (fill) {
    case vx::Image::Fill::Vertical:
      return FillMethod::BottomToTop;
    case vx::Image::Fill::Radial:
      return FillMethod::Radial;
    case vx::Image::Fill::None:
    case vx::Image::Fill::Horizontal:
      break;
  }
  return FillMethod::LeftToRight;
}

// Lit under the pointer, darker while held, faded when it cannot be pressed.
glm::vec4 buttonTint(const vx::Object& object, const WidgetPointer& pointer, glm::vec4 colour) {
  const vx::Button* button = object.get<vx::Button>();
  if (!button) return colour;
  if (!button->interactable) return {glm::vec3(colour) * 0.6f, colour.w * 0.5f};
  if (pointer.held() == &object) return {glm::vec3(colour) * 0.75f, colour.w};
  if (pointer.hovered() == &object)
    return {glm::min(glm::vec3(colour) * 1.2f + 0.05f, glm::vec3(1.0f)), colour.w};
  return colour;
}

bool overlap(const vx::Rect& a, const vx::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

vx::Rect noticeBand(const std::vector<vx::Rect>& buttons, glm::vec2 screen, float height) {
  // From the bottom edge up, the first band of the screen's width that hides no button; the
  // bottom edge itself when every band would.
  for (float top = screen.y - height; top >= 0; top -= height / 4) {
    const vx::Rect band{0, top, screen.x, height};
    if (std::none_of(buttons.begin(), buttons.end(),
                     [&](const vx::Rect& button) { return overlap(band, button); }))
      return band;
  }
  return {0, screen.y - height, screen.x, height};
}

UiFonts UiFonts::load() {
  UiFonts fonts;
  fonts.regular = FontAtlas::load(kDefaultFontPath, &fonts.error);
  if (fonts.regular) fonts.bold = FontAtlas::load(kDefaultBoldFontPath, &fonts.error);
  return fonts;
}

std::unique_ptr<UiRenderer> UiRenderer::create(TextureCache& textures, std::string* error) {
  return create(textures, UiFonts::load(), error);
}

std::unique_ptr<UiRenderer> UiRenderer::create(TextureCache& textures, UiFonts fonts,
                                               std::string* error) {
  if (!fonts.regular || !fonts.bold) {
    if (error) *error = fonts.error;
    return nullptr;
  }
  std::unique_ptr<UiRenderer> renderer(new UiRenderer(textures));
  renderer->batch_ = UiBatch::create(error);
  if (!renderer->batch_) return nullptr;
  renderer->regular_ = std::move(fonts.regular);
  renderer->bold_ = std::move(fonts.bold);
  renderer->regularText_ = std::make_unique<TextRenderer>(*renderer->regular_);
  renderer->boldText_ = std::make_unique<TextRenderer>(*renderer->bold_);
  // Uploaded now; the copies in memory would only sit there.
  renderer->regular_->releaseImage();
  renderer->bold_->releaseImage();
  return renderer;
}

void UiRenderer::drawWidget(const vx::Object& object, glm::vec2 screen, float scale,
                            const WidgetPointer& pointer, bool focused) {
  const UiRect area = toUi(vx::screenRect(object, screen));
  if (focused) {
    // A bright band just outside the button's edges, apart from it, so that it never shows
    // through a button drawn see-through (a locked one).
    const float band = std::max(3.0f, 8.0f * scale);
    const float gap = band / 2;
    const float left = area.x - gap - band;
    const float top = area.y - gap - band;
    const float width = area.width + 2 * (gap + band);
    const float height = area.height + 2 * (gap + band);
    batch_->rect({left, top, width, band}, kFocusRing);
    batch_->rect({left, top + height - band, width, band}, kFocusRing);
    batch_->rect({left, top + band, band, height - 2 * band}, kFocusRing);
    batch_->rect({left + width - band, top + band, band, height - 2 * band}, kFocusRing);
  }
  if (const auto* image = object.get<vx::Image>(); image && image->enabled()) {
    const glm::vec4 colour = buttonTint(object, pointer, rgba(image->color));
    const float radius = panelCornerRadius(area, screen);
    const Texture* texture = pictured(image->sprite) ? &textures_.sprite(image->sprite) : nullptr;
    if (image->fill == vx::Image::Fill::None) {
      if (texture) {
        batch_->image(area, *texture, colour);
      } else {
        batch_->rect(area, colour, radius);
      }
    } else {
      // A gauge shows how much is left against a dark track of its full length.
      batch_->rect(area, kGaugeTrack, radius);
      batch_->filled(area, std::clamp(image->fillAmount, 0.0f, 1.0f), fillMethod(image->fill),
                     colour, texture, radius);
    }
  }
  if (const auto* raw = object.get<vx::RawImage>(); raw && raw->enabled()) {
    if (const Texture* texture = textures_.game(raw->texture))
      batch_->image(area, *texture, buttonTint(object, pointer, rgba(raw->color)));
  }
  if (const auto* text = object.get<vx::Text>(); text && text->enabled() && !text->text.empty()) {
    TextRenderer& renderer = text->bold ? *boldText_ : *regularText_;
    const TextStyle style = widgetTextStyle(*text, scale);
    std::string shown = text->text;
    if (text->wrap) {
      shown = wrapToWidth(renderer.atlas(), text->text, style.pixelSize, area.width);
    } else if (text->ellipsis) {
      // Its own rectangle, and never past the screen's right edge.
      const float room = std::min(area.width, screen.x - area.x);
      shown = fitWithEllipsis(renderer.atlas(), text->text, style.pixelSize, room);
    }
    const UiRect box = renderer.draw(*batch_, shown, area, style);
    if (recordTexts_) drawnTexts_.push_back({std::move(shown), box});
  }
}

void UiRenderer::prepare(glm::ivec2 framebuffer) {
  const UiRect corner{0.0f, 0.0f, 4.0f, 4.0f};
  batch_->begin(framebuffer);
  batch_->rect(corner, glm::vec4(1.0f), 1.0f);
  for (const Texture* texture : textures_.kinds()) batch_->image(corner, *texture);
  TextStyle style;
  style.pixelSize = 4.0f;
  regularText_->draw(*batch_, "A", corner, style);
  boldText_->draw(*batch_, "A", corner, style);
  batch_->end();
}

int UiRenderer::draw(vx::World& world, glm::ivec2 framebuffer, const WidgetPointer& pointer,
                     const vx::Object* focused, std::string_view notice) {
  const glm::vec2 screen(framebuffer);
  const float scale = vx::uiScale(screen);
  drawnTexts_.clear();
  batch_->begin(framebuffer, textures_.version());
  // The adverts lie over everything a frame draws, its labels too (no tutorial word or pause
  // title shows through an advert). The run's own words lie beneath the first screen laid over
  // the run (the pause card's dimming), the other labels over every widget.
  std::vector<const vx::Object*> adverts;
  std::vector<vx::Rect> buttons;
  const auto drawLabel = [&](const vx::OverlayLabel& label) {
    TextRenderer& renderer = label.style.bold ? *boldText_ : *regularText_;
    const TextStyle style = overlayTextStyle(label.style);
    const float width = renderer.atlas().measure(label.text, style.pixelSize).width;
    // Clear of the edge by the outline and a little more, so the last letter never touches it.
    const float margin = style.outlineWidth + screen.x * 0.015f;
    const UiRect box = renderer.draw(
        *batch_, label.text,
        keepLabelOnScreen(toUi(label.rect), width, style.horizontal, screen.x, margin), style);
    if (recordTexts_) drawnTexts_.push_back({label.text, box});
  };
  const auto drawLabels = [&](vx::LabelLayer layer) {
    for (const vx::OverlayLabel& label : world.overlay().labels()) {
      if (label.layer == layer) drawLabel(label);
    }
  };
  bool runWordsDrawn = false;
  const vx::Object* lastRoot = nullptr;
  for (const vx::Object* object : widgetsInDrawOrder(world)) {
    if (!notice.empty() && object->get<vx::Button>()) {
      const vx::Rect rect = vx::screenRect(*object, screen);
      // A panel that shields what lies under it is no button a note could hide.
      if (rect.width < screen.x || rect.height < screen.y) buttons.push_back(rect);
    }
    const vx::Object* root = object;
    while (root->parent()) root = root->parent();
    if (vx::ads::isAdvertScreen(*root)) {
      adverts.push_back(object);
      continue;
    }
    if (root != lastRoot && !runWordsDrawn && coversScreen(*root)) {
      drawLabels(vx::LabelLayer::UnderScreens);
      runWordsDrawn = true;
    }
    lastRoot = root;
    drawWidget(*object, screen, scale, pointer, object == focused);
  }
  if (!runWordsDrawn) drawLabels(vx::LabelLayer::UnderScreens);
  drawLabels(vx::LabelLayer::OverScreens);
  for (const vx::Object* object : adverts)
    drawWidget(*object, screen, scale, pointer, object == focused);
  if (!notice.empty()) {
    vx::LabelStyle style;
    style.fontSize = std::max(14, static_cast<int>(screen.y * 0.025f));
    style.color = {1.0f, 0.85f, 0.3f, 1.0f};
    style.alignment = vx::TextAlign::MiddleLeft;
    const float height = static_cast<float>(style.fontSize) * 2.0f;
    drawLabel({noticeBand(buttons, screen, height), std::string(notice), style});
  }
  batch_->end();
  return batch_->drawCalls();
}

}  // namespace vx::screen
