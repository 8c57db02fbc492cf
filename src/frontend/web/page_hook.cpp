/*
 * Answers questions from the page's script about the running game as JSON text, and lets the
 * script change stored settings and spawn copies of templates. A call enters through a C function
 * at the bottom, which checks that an app has been exposed, hands it to the matching function in
 * vx::web, and keeps the returned string in one shared buffer whose characters go back to the
 * script. The functions in between read the world afresh on each call and cache nothing.
 * Rectangles and text heights are divided by the canvas's pixel ratio, so the script gets them in
 * CSS pixels.
 */
#include "frontend/web/page_hook.h"

#include <emscripten/emscripten.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <variant>

#include "core/player.h"
#include "frontend/screen/scene_view.h"
#include "frontend/screen/widget_order.h"
#include "frontend/web/page_app.h"
#include "frontend/web/tab_claim.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx::web {
namespace {

// The ship is kept within this distance of the track's middle.
constexpr float kTrackHalfWidth = 150;

// Not owned. While it is null the C functions answer with a fixed literal or do nothing, so the
// script may call them before the game is up; the app must outlive its time here, or be replaced
// by nullptr first.
PageApp* exposed = nullptr;
// The C functions return a pointer into this string, since a local one would be gone by the time
// the script reads it. The next answer overwrites it, so the caller must copy the text before
// asking again.
std::string answer;  // lives until the page's next question

const char* orientationName(vx::Orientation orientation) {
  switch (orientation) {
    case vx::Orientation::Portrait:
      return "Portrait";
    case vx::Orientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case vx::Orientation::LandscapeLeft:
      return "LandscapeLeft";
    case vx::Orientation::LandscapeRight:
      return "LandscapeRight";
  }
  // Reached only by a value outside the four cases; the JSON then holds an empty orientation
  // string.
  return "";
}

// Returns the text with its surrounding quotes, ready to be put into JSON. Bytes of 0x80 and above
// pass through unchanged, so UTF-8 text stays whole.
std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// A stream writes a bool as 1 or 0 by default, while JSON wants the words.
const char* flag(bool value) { return value ? "true" : "false"; }

}  // namespace

void exposeToPage(PageApp* app) { exposed = app; }

// The object is built piece by piece: the screen fields are always there, while "ship", "track"
// and "canMove" are left out when their objects are not in the world, so a reader must test for
// them.
std::string pageState(PageApp& app) {
  vx::World& world = app.world();
  const vx::Input& input = world.input();
  std::ostringstream out;
  out << "{\"frames\":" << app.framesDrawn() << ",\"firstFrameMs\":" << app.firstFrameMs()
      << ",\"screen\":[" << input.screenWidth << ',' << input.screenHeight << "],\"orientation\":\""
      << orientationName(input.orientation) << "\",\"acceleration\":[" << input.acceleration.x
      << ',' << input.acceleration.y << ',' << input.acceleration.z
      << "],\"touches\":" << input.touches.size() << ",\"laterTab\":" << flag(laterTab())
      << ",\"renderScale\":" << app.renderScale()
      << ",\"renderScaleAuto\":" << flag(app.renderScaleAuto())
      << ",\"renderScaleChanges\":" << app.renderScaleChanges();
  const vx::Object* shipObject = world.findWithTag("Player");
  const game::Player* ship = shipObject ? shipObject->get<game::Player>() : nullptr;
  if (ship) {
    out << ",\"ship\":{\"x\":" << shipObject->transform().position().x
        << ",\"enabled\":" << flag(ship->enabled()) << ",\"tilt\":" << flag(ship->ButtonOrTilt)
        << ",\"dead\":" << flag(ship->dead) << ",\"paused\":" << flag(ship->Paused)
        << ",\"health\":" << ship->health << ",\"inputX\":" << ship->inputX
        << ",\"firingMissiles\":" << flag(ship->isFiringMisseles)
        << ",\"firingLaser\":" << flag(ship->isFiringRockets) << '}';
    // Where the track's width around the ship falls across the screen, when the camera looks
    // along it: -1 and 1 are the screen's left and right edges.
    if (const vx::Object* camera = screen::mainCamera(world)) {
      const glm::ivec2 screen(input.screenWidth, input.screenHeight);
      const screen::SceneView view = screen::sceneView(*camera, screen);
      const vx::Vec3 at = shipObject->transform().position();
      const float middle = camera->transform().position().x;
      out << ",\"track\":[";
      for (const float side : {-1.0f, 1.0f}) {
        // Dividing by w below turns clip coordinates into the -1 to 1 range. With the camera at x
        // = 0 the two points lie at x = -150 and x = 150, at the ship's own height and depth. The
        // left side must come first, because the sign of `side` also picks the comma or the
        // closing bracket.
        const glm::vec4 clip =
            view.projection * view.view * glm::vec4(middle + side * kTrackHalfWidth, at.y, at.z, 1);
        out << clip.x / clip.w << (side < 0 ? "," : "]");
      }
    }
  }
  const vx::Object* managerObject = world.findWithTag("ManagerUI");
  if (const auto* ui = managerObject ? managerObject->get<game::UIManager>() : nullptr)
    out << ",\"canMove\":" << flag(ui->canMove);
  out << '}';
  return out.str();
}

// When several active widgets share the name, the first in drawing order answers. With a pixel
// ratio of 3, a rectangle 300 pixels wide is reported as 100.
std::string widgetPlace(PageApp& app, std::string_view name) {
  vx::World& world = app.world();
  const vx::Vec2 screen{static_cast<float>(world.input().screenWidth),
                        static_cast<float>(world.input().screenHeight)};
  const float ratio = static_cast<float>(app.pixelRatio());
  for (const vx::Object* widget : screen::widgetsInDrawOrder(world)) {
    if (widget->name() != name || !widget->activeInHierarchy()) continue;
    const vx::Rect rect = vx::screenRect(*widget, screen);
    std::ostringstream out;
    out << "{\"x\":" << rect.x / ratio << ",\"y\":" << rect.y / ratio
        << ",\"width\":" << rect.width / ratio << ",\"height\":" << rect.height / ratio << '}';
    return out.str();
  }
  return "null";
}

namespace {
// A button's own `interactable` settles the matter, even if another component on the object hears
// the pointer; other objects count when at least one enabled component does.
bool takesPresses(const vx::Object& object) {
  if (const auto* button = object.get<vx::Button>()) return button->interactable;
  for (const auto& component : object.components()) {
    if (component->enabled() && component->hearsPointer()) return true;
  }
  return false;
}
}  // namespace

std::string widgetList(PageApp& app) {
  vx::World& world = app.world();
  const vx::Vec2 screen{static_cast<float>(world.input().screenWidth),
                        static_cast<float>(world.input().screenHeight)};
  const float ratio = static_cast<float>(app.pixelRatio());
  const float scale = vx::uiScale(screen);
  std::ostringstream out;
  out << '[';
  bool first = true;
  for (const vx::Object* widget : screen::widgetsInDrawOrder(world)) {
    const bool presses = takesPresses(*widget);
    const auto* text = widget->get<vx::Text>();
    // Text made up of spaces and newlines, or fully transparent, counts as not drawn. `text` may
    // be null, so it is read below only where this is true.
    const bool writes = text && text->enabled() &&
                        text->text.find_first_not_of(" \n") != std::string::npos &&
                        text->color.a > 0;
    if (!presses && !writes) continue;
    const vx::Rect rect = vx::screenRect(*widget, screen);
    // The font size is in interface units: size 40 at an interface scale of 1.5 is 60 canvas
    // pixels, or 20 CSS pixels at a ratio of 2 would be 30.
    out << (first ? "" : ",") << "{\"name\":" << jsonText(widget->name())
        << ",\"x\":" << rect.x / ratio << ",\"y\":" << rect.y / ratio
        << ",\"width\":" << rect.width / ratio << ",\"height\":" << rect.height / ratio
        << ",\"presses\":" << flag(presses)
        << ",\"textPx\":" << (writes ? static_cast<float>(text->fontSize) * scale / ratio : 0);
    if (writes) out << ",\"text\":" << jsonText(text->text);
    out << '}';
    first = false;
  }
  out << ']';
  return out.str();
}

std::string storedSetting(PageApp& app, std::string_view key) {
  const vx::SettingsStore::Value* value = app.world().settings().find(key);
  if (!value) return "null";
  // Strings come back quoted and numbers bare, so the script can tell the text "5" from the number
  // 5.
  if (const auto* text = std::get_if<std::string>(value)) return jsonText(*text);
  std::ostringstream out;
  // Nine significant digits are enough for a float to read back as exactly the same value; the
  // stream's default of six is not.
  out.precision(9);
  std::visit(
      [&out](const auto& v) {
        // The visitor has to compile for each type the value can hold; strings have already
        // returned above, so their branch is empty.
        if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::string>) out << v;
      },
      *value);
  return out.str();
}

std::string storeSetting(PageApp& app, std::string_view kind, std::string_view key,
                         std::string_view text) {
  vx::SettingsStore& store = app.world().settings();
  // The strto functions need a closing zero, which a string_view does not promise.
  const std::string value(text);
  char* end = nullptr;
  if (kind == "int") {
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise refuse
    // a good number.
    errno = 0;
    const long long number = std::strtoll(value.c_str(), &end, 10);
    // Refuses empty text (nothing read), trailing characters as in "12x", and numbers beyond 32
    // bits: 2147483648 is parsed into the long long and then turned away instead of wrapping.
    if (errno || end == value.c_str() || *end || number < INT32_MIN || number > INT32_MAX)
      return "false";
    store.setInt(key, static_cast<std::int32_t>(number));
  } else if (kind == "float") {
    const float number = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || *end) return "false";
    store.setFloat(key, number);
  } else if (kind == "string") {
    store.setString(key, text);
  } else if (kind == "delete") {
    // The answer is "true" whether or not the key was there.
    store.deleteKey(key);
  } else {
    return "false";
  }
  return "true";
}

// All three coordinates are parsed before anything is created, so one bad number gives "null" and
// leaves the world as it was. The copy keeps the template's rotation, and its name is the answer.
std::string spawnCopy(PageApp& app, std::string_view name, std::string_view x, std::string_view y,
                      std::string_view z) {
  const vx::Object* original = app.world().findTemplate(name);
  if (!original) return "null";
  float at[3] = {};
  const std::string_view words[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    const std::string word(words[i]);
    char* end = nullptr;
    at[i] = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || *end) return "null";
  }
  const vx::Object& copy =
      app.world().instantiate(*original, {at[0], at[1], at[2]}, original->transform().rotation());
  return jsonText(copy.name());
}

}  // namespace vx::web

// The page's script calls these through the module's exports.
extern "C" {

// KEEPALIVE stops the linker from dropping functions that no C++ code calls, and C linkage keeps
// their names plain for the script.
EMSCRIPTEN_KEEPALIVE const char* vx_page_state() {
  if (!vx::web::exposed) return "null";
  vx::web::answer = vx::web::pageState(*vx::web::exposed);
  return vx::web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_page_widget(const char* name) {
  if (!vx::web::exposed) return "null";
  vx::web::answer = vx::web::widgetPlace(*vx::web::exposed, name);
  return vx::web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_page_widgets() {
  if (!vx::web::exposed) return "[]";
  vx::web::answer = vx::web::widgetList(*vx::web::exposed);
  return vx::web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_page_setting(const char* key) {
  if (!vx::web::exposed) return "null";
  vx::web::answer = vx::web::storedSetting(*vx::web::exposed, key);
  return vx::web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_page_store(const char* kind, const char* key,
                                               const char* text) {
  if (!vx::web::exposed) return "false";
  vx::web::answer = vx::web::storeSetting(*vx::web::exposed, kind, key, text);
  return vx::web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vx_page_spawn(const char* name, const char* x, const char* y,
                                               const char* z) {
  if (!vx::web::exposed) return "null";
  vx::web::answer = vx::web::spawnCopy(*vx::web::exposed, name, x, y, z);
  return vx::web::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void vx_page_hidden() {
  if (vx::web::exposed) vx::web::exposed->hidden();
}
}
