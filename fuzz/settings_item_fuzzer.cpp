// The settings as the page and the node runner keep them, whatever bytes the item holds: the text
// codec reads it whole or refuses it with a reason, what it salvages encodes and reads back
// exactly, and the item backend opens it (a damaged item set aside byte for byte, never lost),
// takes a write, and has the value when opened again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/item_settings_backend.h"
#include "platform/log.h"
#include "platform/settings_item_codec.h"
#include "platform/settings_store.h"

namespace {

using Items = std::map<std::string, std::string, std::less<>>;

// A browser's localStorage, or a folder of files, in memory.
class MemorySlot final : public vx::SettingsItemSlot {
 public:
  explicit MemorySlot(Items& items) : items_(items) {}
  Reading read(std::string_view name) override {
    auto it = items_.find(name);
    if (it == items_.end()) return {};
    return {it->second, {}};
  }
  bool write(std::string_view name, std::string_view text) override {
    items_.insert_or_assign(std::string(name), std::string(text));
    return true;
  }

 private:
  Items& items_;
};

// Equal values, floats by their bits (a NaN is kept exactly, and equals nothing by ==).
bool same(const vx::SettingsBackend::Value& a, const vx::SettingsBackend::Value& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x && y) return std::memcmp(x, y, sizeof *x) == 0;
  return a == b;
}

bool same(const vx::SettingsValues& a, const vx::SettingsValues& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || !same(i->second, j->second)) return false;
  }
  return true;
}

void require(bool holds) {
  if (!holds) std::abort();
}

constexpr const char* kItem = "vantraxis.settings";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const std::optional<vx::SettingsValues> whole = vx::decodeSettingsItem(text, problem);
  require(whole.has_value() == problem.empty());
  const vx::SettingsValues salvaged = vx::salvageSettingsItem(text);
  if (whole) require(same(salvaged, *whole));
  const std::optional<vx::SettingsValues> again =
      vx::decodeSettingsItem(vx::encodeSettingsItem(salvaged), problem);
  require(again && same(*again, salvaged));

  Items items{{kItem, text}};
  {
    vx::Log log;
    vx::SettingsStore store(
        vx::ItemSettingsBackend::open(std::make_unique<MemorySlot>(items), kItem, log), &log);
    for (const auto& [key, value] : salvaged)
      require(store.find(key) && same(*store.find(key), value));
    if (!whole) require(items.at(std::string(kItem) + ".corrupt-1") == text);
    store.setInt("maxScore", 1234567);
    store.setString("name", "Fuzz");
    require(store.flush());
  }
  vx::Log log;
  vx::SettingsStore reopened(
      vx::ItemSettingsBackend::open(std::make_unique<MemorySlot>(items), kItem, log), &log);
  require(reopened.getInt("maxScore") == 1234567 && reopened.getString("name") == "Fuzz");
  require(log.lines().empty());
  return 0;
}
