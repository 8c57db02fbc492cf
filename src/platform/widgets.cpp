/*
 * Works out where widgets sit on the screen and turns presses into calls of component operations.
 * A rectangle is found by climbing to the root object, starting there from the screen and its safe
 * area, and resolving each UiRect on the way back down. Bindings are checked when they are made,
 * then looked up again by name and argument count when they run. A tap sends pointer down and up
 * to the widget's enabled components before its button runs its own bindings.
 */
#include "platform/widgets.h"

#include <algorithm>
#include <stdexcept>

#include "platform/object.h"
#include "platform/world.h"

namespace vx {

// The parent is already in screen pixels, so only offset and size are scaled. In a parent of 1080
// x 1920 at (0, 0), the default centred 100 x 100 widget at scale 2 has its anchor point at (540,
// 960), its top left at (440, 860) and a size of 200 x 200.
Rect UiRect::resolve(Rect parent, float scale) const {
  if (stretch) return parent;
  const Vec2 scaled = size * scale;
  const Vec2 anchorPoint{parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
  const Vec2 topLeft = anchorPoint + offset * scale - pivot * scaled;
  return {topLeft.x, topLeft.y, scaled.x, scaled.y};
}

float uiScale(Vec2 screen) {
  // The smaller ratio wins so neither side overflows: a 1080 x 2400 screen gives 1 and 1.25, so
  // the scale is 1 and the extra height stays free.
  const Vec2 reference = referenceScreen(screen);
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vec2 referenceScreen(Vec2 screen) {
  if (screen.x <= screen.y) return kReferenceScreen;
  return kLandscapeReferenceScreen;
}

namespace {
// Where a widget is drawn, and the room its children are placed in: a stretched widget (a
// panel's backdrop) covers the whole of its parent, notch and all, while what it holds stays in
// the safe area.
struct Placed {
  Rect drawn;
  Rect room;
};

// An object without a UiRect passes its parent's placement on unchanged, and so does a stretched
// one, which keeps the drawn area and the room for children apart. Any other widget makes both the
// same rectangle.
Placed place(const Object& object, Vec2 screen, float scale) {
  const Object* parent = object.parent();
  Placed outer;
  if (parent) {
    outer = place(*parent, screen, scale);
  } else {
    const SafeInsets& in = object.world().input().safeInsets;
    outer.drawn = {0, 0, screen.x, screen.y};
    // A top inset of 100 on a 1080 x 1920 screen leaves a room of 1080 x 1820 starting at y = 100.
    // Insets larger than the screen give an empty room, not a negative size.
    outer.room = {in.left, in.top, std::max(0.0f, screen.x - in.left - in.right),
                  std::max(0.0f, screen.y - in.top - in.bottom)};
  }
  const UiRect* rect = object.get<UiRect>();
  if (!rect || rect->stretch) return outer;
  const Rect placed = rect->resolve(outer.room, scale);
  return {placed, placed};
}
}  // namespace

Rect screenRect(const Object& object, Vec2 screen) {
  return place(object, screen, uiScale(screen)).drawn;
}

void UiRect::describe(TypeBuilder<UiRect>& t) {
  t.name("UiRect").field("stretch", &UiRect::stretch);
}

void Text::describe(TypeBuilder<Text>& t) {
  t.name("Text").field("text", &Text::text).field("fontSize", &Text::fontSize);
}

void Image::describe(TypeBuilder<Image>& t) {
  t.name("Image").field("fillAmount", &Image::fillAmount).field("sprite", &Image::sprite);
}

void RawImage::describe(TypeBuilder<RawImage>& t) { t.name("RawImage"); }

namespace {
// A wrong name or argument count throws while the scene is being wired, not later at the press.
// The kinds of the arguments are not compared here.
Binding makeBinding(Component& target, std::string operation, std::vector<Value> arguments) {
  if (!target.typeInfo().operation(operation, arguments.size())) {
    throw std::invalid_argument(target.typeInfo().name + " has no operation \"" + operation +
                                "\" taking " + std::to_string(arguments.size()) + " arguments");
  }
  return {Ref<Component>(target), std::move(operation), std::move(arguments)};
}
}  // namespace

void runBindings(const std::vector<Binding>& bindings) {
  // A binding may reload the scene or destroy the widget that holds the list: walk a copy.
  const std::vector<Binding> copy = bindings;
  for (const Binding& binding : copy) {
    Component* target = binding.target.get();
    if (!target) continue;
    const OperationInfo* op =
        target->typeInfo().operation(binding.operation, binding.arguments.size());
    if (!op) continue;
    Invocation result = op->call(*target, binding.arguments);
    // For such an operation the call only makes the routine; it does nothing further until started
    // on the target, here under the operation's name.
    if (op->makesRoutine) target->startRoutine(std::move(result.routine), binding.operation);
  }
}

Button& Button::bind(Component& target, std::string operation, std::vector<Value> arguments) {
  onClick.push_back(makeBinding(target, std::move(operation), std::move(arguments)));
  return *this;
}

void Button::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  runBindings(onClick);
}

PointerBindings& PointerBindings::whenDown(Component& target, std::string operation,
                                           std::vector<Value> arguments) {
  onDown.push_back(makeBinding(target, std::move(operation), std::move(arguments)));
  return *this;
}

PointerBindings& PointerBindings::whenUp(Component& target, std::string operation,
                                         std::vector<Value> arguments) {
  onUp.push_back(makeBinding(target, std::move(operation), std::move(arguments)));
  return *this;
}

void PointerBindings::onPointerDown() { runBindings(onDown); }
void PointerBindings::onPointerUp() { runBindings(onUp); }

void PointerBindings::describe(TypeBuilder<PointerBindings>& t) { t.name("PointerBindings"); }

void Button::describe(TypeBuilder<Button>& t) {
  t.name("Button").field("interactable", &Button::interactable).op("click", &Button::click);
}

namespace {
template <class Event>
void tellEnabled(Object& widget, Event event) {
  if (!widget.activeInHierarchy()) return;
  const auto& components = widget.components();
  // The index and the size are read anew at each turn because a handler may add components, and
  // growing the vector would invalidate iterators. Enabled state is also read just before each
  // call, so a handler can silence a later component.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->enabled()) event(*components[i]);
  }
}
}  // namespace

void pointerDown(Object& widget) {
  tellEnabled(widget, [](Component& c) { c.onPointerDown(); });
}

void pointerUp(Object& widget) {
  tellEnabled(widget, [](Component& c) { c.onPointerUp(); });
}

void pointerDrag(Object& widget, Vec2 within) {
  tellEnabled(widget, [within](Component& c) { c.onPointerDrag(within); });
}

void clickWidget(Object& widget) {
  // A handler may load a scene, which frees the widget at once, so the reference is tested before
  // each further use of it. Without it, the later calls could reach a freed object.
  Ref<Object> keep(widget);
  pointerDown(widget);
  if (keep) pointerUp(widget);
  if (!keep) return;
  if (Button* button = widget.get<Button>()) button->click();
}

}  // namespace vx
