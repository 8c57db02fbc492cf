// What the page shows its tests (and a curious player's console) of the game inside: answers in
// JSON, reached from the page as `vantraxis.state()` and friends, and the stored settings.
#pragma once

#include <string>
#include <string_view>

namespace vx::web {

class PageApp;

// The app the hook answers about; the page's entry sets it once the game is up.
void exposeToPage(PageApp* app);

// Screen, orientation, the ship and its steering, the touches, frames drawn.
std::string pageState(PageApp& app);
// The active widget of that name: its rectangle in CSS pixels from the canvas's top left, or
// "null".
std::string widgetPlace(PageApp& app, std::string_view name);
// Every widget on screen that takes a press (a button a player can press, a hold button) and
// every text drawn: name, rectangle in CSS pixels, whether it takes presses, and the text's
// height in CSS pixels (0 for no text). What the layout tests measure touch targets and
// letters by.
std::string widgetList(PageApp& app);
// A stored setting's value, or "null".
std::string storedSetting(PageApp& app, std::string_view key);
// Stores `text` read as `kind` ("int", "float" or "string") under `key`, or deletes the key for
// the kind "delete"; "true", or "false" for text that is no such value.
std::string storeSetting(PageApp& app, std::string_view kind, std::string_view key,
                         std::string_view text);

}  // namespace vx::web
