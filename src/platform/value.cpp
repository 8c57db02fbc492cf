/*
 * Converts a Value to the text the console shows and reads text back into a Value. Both directions
 * switch on the kind, which is the variant's index. Vectors and colours are written by
 * formatTuple, number by number through formatFloat, and read by parseTuple through parseFloat.
 * Reading is strict: text that doesn't fit the kind as a whole yields nothing rather than a
 * partial value.
 */
#include "platform/value.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/object.h"

namespace vx {

// The cast holds only while ValueKind lists its names in the order of the variant's alternatives:
// a float sits at index 3, and ValueKind::Float is 3. A kind added to one must go at the same
// place in the other.
ValueKind kindOf(const Value& value) { return static_cast<ValueKind>(value.index()); }

std::string_view kindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Void:
      return "void";
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::String:
      return "string";
    case ValueKind::Vector:
      return "vector";
    case ValueKind::Object:
      return "object";
    case ValueKind::Vector2:
      return "vector2";
    case ValueKind::Color:
      return "colour";
  }
  return "?";
}

// Tries one significant digit, then two, up to nine, and keeps the first text that reads back to
// the same float; nine digits are enough for every finite float. NaN equals nothing, so its loop
// runs out and the last text stands.
std::string formatFloat(float value) {
  char buffer[48];
  int precision = 1;
  for (; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  // Whole numbers of a few digits read better without an exponent: 150, not 1.5e+02.
  char scientific[48];
  // For 150 the loop stops at precision 2 with "1.5e+02". The exponent read here is 2, which is
  // not below that precision, so the number is printed again with 3 digits as "150". From an
  // exponent of 16 up, the short scientific form stays.
  std::snprintf(scientific, sizeof scientific, "%.0e", static_cast<double>(value));
  const char* e = std::strchr(scientific, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  if (exponent >= precision && exponent < 16) {
    std::snprintf(buffer, sizeof buffer, "%.*g", exponent + 1, static_cast<double>(value));
  }
  return buffer;
}

namespace {

// The text is longer than the opening bracket once a number is in, so the separator goes only
// between numbers: 1, 2.5 and 0 give "(1, 2.5, 0)".
std::string formatTuple(std::initializer_list<float> parts) {
  std::string text = "(";
  for (const float part : parts) {
    if (text.size() > 1) text += ", ";
    text += formatFloat(part);
  }
  return text + ")";
}

}  // namespace

std::string formatValue(const Value& value) {
  switch (kindOf(value)) {
    case ValueKind::Void:
      return "";
    case ValueKind::Bool:
      return std::get<bool>(value) ? "true" : "false";
    case ValueKind::Int:
      return std::to_string(std::get<std::int32_t>(value));
    case ValueKind::Float:
      return formatFloat(std::get<float>(value));
    case ValueKind::String:
      return std::get<std::string>(value);
    case ValueKind::Vector: {
      const Vec3 v = std::get<Vec3>(value);
      return formatTuple({v.x, v.y, v.z});
    }
    case ValueKind::Vector2: {
      const Vec2 v = std::get<Vec2>(value);
      return formatTuple({v.x, v.y});
    }
    case ValueKind::Color: {
      const Color c = std::get<Color>(value);
      return formatTuple({c.r, c.g, c.b, c.a});
    }
    case ValueKind::Object: {
      const Object* object = std::get<ObjectRef>(value).get();
      return object ? object->name() : "null";
    }
  }
  return "";
}

namespace {

// The view need not end in a null character, which strtof needs, hence the copy. Empty text is
// refused first, since strtof would stop at its end and it would pass as 0. Leading blanks are
// skipped by strtof, but a trailing one leaves `end` short and the text is refused.
std::optional<float> parseFloat(std::string_view text) {
  const std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  // strtof sets errno on a range error but doesn't clear it on success, so an old ERANGE could
  // otherwise refuse good text.
  errno = 0;
  const float result = std::strtof(copy.c_str(), &end);
  // C libraries disagree on whether a value near zero that keeps fewer bits (1e-45) is out of
  // range; refusing only what overflows or vanishes to zero reads the same text everywhere.
  if (end != copy.c_str() + copy.size() ||
      (errno == ERANGE && (std::isinf(result) || result == 0))) {
    return std::nullopt;
  }
  return result;
}

std::optional<std::int32_t> parseInt(std::string_view text) {
  const std::string copy(text);
  if (copy.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  // Reading into the wider type lets the range test catch what a 32-bit int can't hold: 2147483648
  // parses here and is then refused. Base 10 makes "010" ten and stops "0x10" at the x.
  const long long result = std::strtoll(copy.c_str(), &end, 10);
  if (end != copy.c_str() + copy.size() || errno == ERANGE || result < INT32_MIN ||
      result > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(result);
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "(a, b, ...)" with exactly N numbers.
template <std::size_t N>
std::optional<std::array<float, N>> parseTuple(std::string_view text) {
  text = trim(text);
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return std::nullopt;
  text = text.substr(1, text.size() - 2);
  std::array<float, N> result{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t comma = text.find(',');
    // A comma must follow each number but the last, and none may follow the last. For three
    // numbers, "(1, 2)" fails at the second and "(1, 2, 3, 4)" at the third.
    if ((i + 1 < N) != (comma != std::string_view::npos)) return std::nullopt;
    const auto part = parseFloat(trim(text.substr(0, comma)));
    if (!part) return std::nullopt;
    result[i] = *part;
    // After the last number `comma` is npos, and npos + 1 would wrap to 0 and keep the same text,
    // so the rest is emptied instead.
    text = i + 1 < N ? text.substr(comma + 1) : std::string_view{};
  }
  return result;
}

}  // namespace

// Bools must match exactly, and strings take any text, even empty. Only the tuple kinds trim
// blanks at both ends.
std::optional<Value> parseValue(std::string_view text, ValueKind kind) {
  switch (kind) {
    case ValueKind::Void:
      return std::nullopt;
    case ValueKind::Bool:
      if (text == "true") return Value{true};
      if (text == "false") return Value{false};
      return std::nullopt;
    case ValueKind::Int:
      if (auto v = parseInt(text)) return Value{*v};
      return std::nullopt;
    case ValueKind::Float:
      if (auto v = parseFloat(text)) return Value{*v};
      return std::nullopt;
    case ValueKind::String:
      return Value{std::string(text)};
    case ValueKind::Vector:
      if (auto v = parseTuple<3>(text)) return Value{Vec3((*v)[0], (*v)[1], (*v)[2])};
      return std::nullopt;
    case ValueKind::Object:
      return std::nullopt;
    case ValueKind::Vector2:
      if (auto v = parseTuple<2>(text)) return Value{Vec2((*v)[0], (*v)[1])};
      return std::nullopt;
    case ValueKind::Color:
      if (auto v = parseTuple<4>(text)) return Value{Color{(*v)[0], (*v)[1], (*v)[2], (*v)[3]}};
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace vx
