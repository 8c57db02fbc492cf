/*
 * Folds the world into one running 64-bit value, first the objects in the order the world lists
 * them, then the stored settings. Each byte is mixed into the result of those before it, so the
 * same content visited in another order gives another hash.
 */
#include "platform/state_hash.h"

#include <cstring>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace vx {
namespace {

// FNV-1a: simple, and the same on every platform the game runs on.
class Hasher {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  // The length goes in first so that neighbouring texts cannot run together: "ab" then "c" feeds
  // 2ab1c, while "a" then "bc" feeds 1a2bc.
  void text(std::string_view s) {
    const auto size = static_cast<std::uint32_t>(s.size());
    bytes(&size, sizeof size);
    bytes(s.data(), s.size());
  }
  template <class T>
  void plain(T value) {
    // Rejects types such as std::string, whose own bytes hold an address instead of the text.
    static_assert(std::is_trivially_copyable_v<T>);
    bytes(&value, sizeof value);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t stateHash(const World& world) {
  Hasher h;
  for (const Object* object : world.objects()) {
    h.text(object->name());
    h.plain(object->activeInHierarchy());
    const Vec3 at = object->transform().position();
    h.plain(at.x);
    h.plain(at.y);
    h.plain(at.z);
    if (const Text* label = object->get<Text>()) h.text(label->text);
  }
  for (const auto& [key, value] : world.settings().values()) {
    h.text(key);
    // Keeps equal bytes of different types apart: an int32 0 and a float 0 are both four zero
    // bytes.
    h.plain(static_cast<std::uint8_t>(value.index()));
    std::visit(
        [&h](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            h.text(v);
          } else {
            h.plain(v);
          }
        },
        value);
  }
  return h.value();
}

}  // namespace vx
