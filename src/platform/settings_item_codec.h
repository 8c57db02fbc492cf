// The settings as one text item: every key with its type, one per line, so that the whole set can
// be written in one piece and read back exactly. Floats keep their bits; text keeps every byte.
//
//   vantraxis settings 1
//   i<TAB>Stars<TAB>120
//   f<TAB>Volume<TAB>3f400000
//   s<TAB>Name<TAB>Ada\tLovelace
//   end 3
//
// Keys and text escape `\`, control characters and bytes that are not UTF-8 (`\\`, `\t`, `\n`,
// `\r`, `\xHH`), so lines split cleanly and the item survives stores that hold Unicode text.
// The closing count tells a whole item from one cut short.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace vx {

using SettingsValues = std::map<std::string, SettingsBackend::Value, std::less<>>;

std::string encodeSettingsItem(const SettingsValues& values);

// The values of a whole, well-formed item; nullopt with `problem` saying what is wrong otherwise.
std::optional<SettingsValues> decodeSettingsItem(std::string_view text, std::string& problem);

// What can still be read from an item that decodeSettingsItem refuses: every line that is a
// setting on its own (a line ending in a carriage return included), the first of a repeated key.
// A damaged line costs that one setting, not the player's whole progress.
SettingsValues salvageSettingsItem(std::string_view text);

}  // namespace vx
