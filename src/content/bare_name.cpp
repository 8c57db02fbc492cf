/*
 * Strips every trailing copy suffix from the object's name once, when the component awakes.
 */
#include "content/bare_name.h"

#include <string>
#include <string_view>

#include "platform/object.h"

namespace game {

namespace {
constexpr std::string_view kCopySuffix = "(Clone)";
}

void BareName::awake() {
  std::string name = object().name();
  // Copies of copies gather one suffix each.
  while (name.size() >= kCopySuffix.size() &&
         std::string_view(name).substr(name.size() - kCopySuffix.size()) == kCopySuffix) {
    // "Shield(Clone)(Clone)" shrinks from 20 characters to 13, then to 6, leaving "Shield".
    name.resize(name.size() - kCopySuffix.size());
  }
  object().setName(std::move(name));
}

void BareName::describe(vx::TypeBuilder<BareName>& t) { t.name("BareName"); }

}  // namespace game
