/*
 * Turns a map of typed settings into one line-based text item and back. Encoding writes a header
 * line, one tab-separated line per setting and a closing count, escaping keys and strings so that
 * raw tabs and newlines only ever act as separators. Decoding splits on those separators before it
 * unescapes anything, and refuses the whole item at the first line that does not fit. Salvaging
 * sends lines through the same line parser but skips the ones that fail, and checks neither header
 * nor count.
 */
#include "platform/settings_item_codec.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace vx {

namespace {

constexpr std::string_view kHeader = "vantraxis settings 1";
constexpr std::string_view kEnd = "end ";
// Lower case only, matching hexDigit: an upper-case digit in an escape or a float makes its line
// unreadable.
constexpr char kHex[] = "0123456789abcdef";

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte starts none (overlong
// forms, surrogates and code points past U+10FFFF included, as a browser would reject them).
std::size_t utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  std::uint32_t code = 0;
  // Leads 0xc0 and 0xc1 could only start overlong forms, so two-byte sequences begin at 0xc2 and
  // need no overlong check below.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  // Must come before the loop, which reads up to `length` bytes from `at`.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0u) != 0x80u) return 0;
    code = (code << 6) | (byte(at + i) & 0x3fu);
  }
  // For example, e0 80 80 decodes to 0, which is below 0x800 and so refused as a three-byte form.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return overlong || surrogate || code > 0x10ffff ? 0 : length;
}

void appendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A byte that starts no valid sequence falls through and is escaped alone, and the scan
    // resumes at the very next byte: c3 28 becomes `\xc3(`.
    if (c >= 0x80) {
      if (const std::size_t length = utf8Length(text, i); length > 0) {
        out.append(text.substr(i, length));
        i += length;
        continue;
      }
    }
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xfu];
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes appendEscaped; an unknown escape or one cut off by the end of the text fails the whole
// field instead of being copied through.
std::optional<std::string> unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 'x': {
        // `i` stands on the `x` here, so both digits must lie at i + 1 and i + 2 inside the text.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Fills the eight digits from the last to the first, taking the lowest four bits each time, so the
// text reads most significant digit first: 0.75 gives 3f400000.
std::string floatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string out(8, '0');
  for (int i = 7; i >= 0; --i, bits >>= 4) out[static_cast<std::size_t>(i)] = kHex[bits & 0xfu];
  return out;
}

std::optional<float> parseFloatBits(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  for (char c : text) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    bits = (bits << 4) | static_cast<std::uint32_t>(digit);
  }
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The number must fill the whole text: "12x" stops early and is refused, as are an empty field, a
// leading space or plus sign, and a value out of range for the type.
template <class Number>
std::optional<Number> parseDecimal(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Yields one field more than there are separators, so empty text gives one empty field and the
// result is never empty. The fields are views into `line` and must not outlive its characters.
std::vector<std::string_view> split(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t stop = line.find(separator, start);
    fields.push_back(line.substr(start, stop - start));
    if (stop == std::string_view::npos) return fields;
    start = stop + 1;
  }
}

std::optional<SettingsBackend::Value> parseValue(std::string_view type, std::string_view text) {
  if (type == "i") {
    if (auto value = parseDecimal<std::int32_t>(text)) return *value;
  } else if (type == "f") {
    if (auto value = parseFloatBits(text)) return *value;
  } else if (type == "s") {
    if (auto value = unescape(text)) return std::move(*value);
  }
  return std::nullopt;
}

// The setting one line holds, if it is one.
std::optional<std::pair<std::string, SettingsBackend::Value>> parseLine(std::string_view line) {
  // The game escapes every carriage return it writes; one at the end of a line is a line ending
  // that another program changed, and the item is not as written.
  if (line.ends_with('\r')) return std::nullopt;
  // Tabs inside keys and strings are escaped, so a setting has exactly three fields: type, key,
  // value.
  const std::vector<std::string_view> fields = split(line, '\t');
  if (fields.size() != 3) return std::nullopt;
  std::optional<std::string> key = unescape(fields[1]);
  if (!key) return std::nullopt;
  std::optional<SettingsBackend::Value> value = parseValue(fields[0], fields[2]);
  if (!value) return std::nullopt;
  return std::pair(std::move(*key), std::move(*value));
}

}  // namespace

std::string encodeSettingsItem(const SettingsValues& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    // The letters follow the order of the alternatives in SettingsBackend::Value; reordering that
    // variant would mislabel values unless this string and parseValue agree with it.
    out += "ifs"[value.index()];
    out += '\t';
    appendEscaped(out, key);
    out += '\t';
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      out += std::to_string(*number);
    } else if (const auto* real = std::get_if<float>(&value)) {
      out += floatBits(*real);
    } else {
      appendEscaped(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  out += kEnd;
  out += std::to_string(values.size());
  out += '\n';
  return out;
}

std::optional<SettingsValues> decodeSettingsItem(std::string_view text, std::string& problem) {
  if (text.empty() || text.back() != '\n') {
    problem = "it does not end with a complete line";
    return std::nullopt;
  }
  // The final newline is left out, otherwise the split would end with an empty line in place of
  // the closing count.
  std::vector<std::string_view> lines = split(text.substr(0, text.size() - 1), '\n');
  if (lines.front() != kHeader) {
    problem = "it does not start with \"" + std::string(kHeader) + "\"";
    return std::nullopt;
  }
  SettingsValues values;
  // Skips the header and the last line, which is kept for the count check; the messages number
  // lines from 1, hence n + 1.
  for (std::size_t n = 1; n + 1 < lines.size(); ++n) {
    auto setting = parseLine(lines[n]);
    if (!setting) {
      problem = "line " + std::to_string(n + 1) + " is not a setting";
      return std::nullopt;
    }
    if (!values.emplace(std::move(setting->first), std::move(setting->second)).second) {
      problem = "line " + std::to_string(n + 1) + " repeats a key";
      return std::nullopt;
    }
  }
  // With a header alone, `lines.back()` would be the header itself, so an empty view stands in and
  // the count is reported as missing.
  const std::string_view last = lines.size() > 1 ? lines.back() : std::string_view();
  const std::optional<std::size_t> count =
      last.starts_with(kEnd) ? parseDecimal<std::size_t>(last.substr(kEnd.size())) : std::nullopt;
  if (!count || *count != values.size()) {
    problem =
        "it is cut short (no closing count of its " + std::to_string(values.size()) + " settings)";
    return std::nullopt;
  }
  return values;
}

SettingsValues salvageSettingsItem(std::string_view text) {
  SettingsValues values;
  // A last line with no end of its own may be cut inside its value ("12" of "1234").
  const std::size_t whole = text.rfind('\n');
  if (whole == std::string_view::npos) return values;
  for (std::string_view line : split(text.substr(0, whole), '\n')) {
    // Raw carriage returns never appear inside a line the game wrote (text escapes them), so one
    // at the end is a line ending changed by some other program.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The header and the closing count hold no tabs, so parseLine turns them down like any damaged
    // line and they need no case of their own.
    if (auto setting = parseLine(line)) values.emplace(std::move(*setting));
  }
  return values;
}

}  // namespace vx
