// The front ends' command lines: a table of options, each reading its value into an options
// struct, and one reader of the arguments that follow the program name. Values follow as the
// next argument or after '=' (--seed 7, --seed=7).
#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

template <class Options>
struct OptionSpec {
  std::string_view name;
  bool takesValue;
  // Stores the option; returns an error message, or "" when the value is fine.
  std::function<std::string(Options&, std::string_view value)> apply;
};

// WIDTHxHEIGHT (or WIDTHXHEIGHT), each a whole number from 1 to `largest`.
inline bool readSize(std::string_view text, int largest, int& width, int& height) {
  const auto whole = [](std::string_view digits, int& out) {
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, out);
    return ec == std::errc() && ptr == end;
  };
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height) && width > 0 &&
         height > 0 && width <= largest && height <= largest;
}

// Applies every argument to `options`; returns the first mistake, or "" when all were understood.
template <class Options>
std::string readArguments(std::span<const std::string_view> args,
                          const std::vector<OptionSpec<Options>>& table, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> inlineValue;
    if (const std::size_t equals = name.find('=');
        name.starts_with("--") && equals != std::string_view::npos) {
      inlineValue = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    const OptionSpec<Options>* spec = nullptr;
    for (const OptionSpec<Options>& candidate : table) {
      if (candidate.name == name) spec = &candidate;
    }
    if (!spec) {
      return name.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                   : "unexpected argument '" + std::string(name) + "'";
    }
    std::string_view value;
    if (spec->takesValue) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return std::string(name) + " needs a value";
      }
    } else if (inlineValue) {
      return std::string(name) + " takes no value";
    }
    if (std::string error = spec->apply(options, value); !error.empty()) return error;
  }
  return {};
}

}  // namespace frontend
