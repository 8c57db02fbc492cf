/*
 * Typed access to the settings store: the key's type picks the overload, a read hands the store
 * the key's fallback along with its name, and a write passes on the name and value alone.
 */
#include "interface/progress_keys.h"

#include "platform/settings_store.h"

namespace game {

std::int32_t read(const vx::SettingsStore& store, IntKey key) {
  return store.getInt(key.name, key.fallback);
}
float read(const vx::SettingsStore& store, FloatKey key) {
  return store.getFloat(key.name, key.fallback);
}
std::string read(const vx::SettingsStore& store, StringKey key) {
  return store.getString(key.name, key.fallback);
}
void write(vx::SettingsStore& store, IntKey key, std::int32_t value) {
  store.setInt(key.name, value);
}
void write(vx::SettingsStore& store, FloatKey key, float value) { store.setFloat(key.name, value); }
void write(vx::SettingsStore& store, StringKey key, std::string_view value) {
  store.setString(key.name, value);
}

}  // namespace game
