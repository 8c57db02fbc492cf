// Interface widgets as a model: a rectangle anchored to its parent (or the screen), text labels,
// images with a fill amount, raw images showing a texture, and buttons with click bindings.
// Panels are objects shown and hidden with setActive. The window's renderer draws all of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/overlay.h"
#include "platform/texture.h"
#include "platform/value.h"

namespace vx {

// Where a widget sits. Units are reference pixels of a 1080 x 1920 portrait screen, scaled to
// fit the real one; `anchor` and `pivot` run from (0, 0) at the top left to (1, 1).
class UiRect : public Behaviour<UiRect> {
 public:
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset{0, 0};
  Vec2 size{100, 100};
  bool stretch = false;  // fills the parent instead (panels, backdrops)

  // The screen rectangle within `parent` at `scale` screen pixels per reference pixel.
  Rect resolve(Rect parent, float scale) const;
  static void describe(TypeBuilder<UiRect>& t);
};

inline constexpr Vec2 kReferenceScreen{1080, 1920};
// A screen on its side fits the upright one turned: as tall as the upright one is wide, so a
// button is as large on a phone held either way (one a thumb can hit), down to a phone of 16:9,
// and a landscape layout sets two columns of 960 next to each other.
inline constexpr Vec2 kLandscapeReferenceScreen{1920, 1080};
Vec2 referenceScreen(Vec2 screen);
// Screen pixels per reference pixel: the whole (turned) reference screen fits the real one.
float uiScale(Vec2 screen);
// The screen rectangle of an object's widget, following its UiRect parents (the whole screen
// when it has no UiRect). Widgets are placed within the screen's safe insets (Input::safeInsets);
// a stretched one still covers the whole of its parent, up to the screen's edges.
Rect screenRect(const Object& object, Vec2 screen);

class Text : public Behaviour<Text> {
 public:
  std::string text;
  int fontSize = 48;
  Color color{1, 1, 1, 1};
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  // Drawn shortened, ending in an ellipsis, when wider than its rectangle or the screen (for text
  // of any length, such as the player's name).
  bool ellipsis = false;
  // Drawn over as many lines as it needs, broken at spaces, when wider than its rectangle.
  bool wrap = false;
  static void describe(TypeBuilder<Text>& t);
};

class Image : public Behaviour<Image> {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };
  std::string sprite = "panel";
  Color color{1, 1, 1, 1};
  Fill fill = Fill::None;
  // How much of the image shows, clamped to [0, 1] when drawn.
  float fillAmount = 1;
  // Off for a picture laid over the screen only to be seen (a flash): presses go through it to
  // whatever lies under it.
  bool blocksPointer = true;
  static void describe(TypeBuilder<Image>& t);
};

class RawImage : public Behaviour<RawImage> {
 public:
  std::shared_ptr<Texture> texture;
  Color color{1, 1, 1, 1};
  static void describe(TypeBuilder<RawImage>& t);
};

// A scene binding: an operation of a component, with its arguments, run on click.
struct Binding {
  Ref<Component> target;
  std::string operation;
  std::vector<Value> arguments;
};

// Runs each binding in order; a binding whose target is gone is skipped, and one whose
// operation makes a routine starts it on its target.
void runBindings(const std::vector<Binding>& bindings);

class Button : public Behaviour<Button> {
 public:
  bool interactable = true;
  std::vector<Binding> onClick;

  Button& bind(Component& target, std::string operation, std::vector<Value> arguments = {});
  // Runs the bindings, in order, when the button can be pressed. A binding whose target is gone
  // is skipped; one whose operation makes a routine starts it on the target.
  void click();
  static void describe(TypeBuilder<Button>& t);
};

// Bindings run when a pointer goes down on the widget and when it comes up again: the hold
// buttons (fire while held, steer while held).
class PointerBindings : public Behaviour<PointerBindings> {
 public:
  std::vector<Binding> onDown;
  std::vector<Binding> onUp;

  PointerBindings& whenDown(Component& target, std::string operation,
                            std::vector<Value> arguments = {});
  PointerBindings& whenUp(Component& target, std::string operation,
                          std::vector<Value> arguments = {});
  void onPointerDown() override;
  void onPointerUp() override;
  static void describe(TypeBuilder<PointerBindings>& t);
};

// Pointer events on a widget's object: every enabled component of it hears them.
void pointerDown(Object& widget);
void pointerUp(Object& widget);
void pointerDrag(Object& widget, Vec2 within);
// Pointer down and up, then the button's bindings (what a tap does).
void clickWidget(Object& widget);

}  // namespace vx
