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

}  // namespace vx
