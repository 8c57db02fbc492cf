// The page's settings store: the game's progress kept in the browser, saved a few seconds after
// it changes (a tab that crashes mid-run keeps all but the last moments), and word to the player
// in the page's corner while saving does not work or after damaged progress was set aside.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace vx {
class ItemSettingsBackend;
class Log;
}  // namespace vx

namespace vx::web {

inline constexpr const char* kSettingsItem = "vantraxis.settings";
inline constexpr const char* kNotSavedNotice = "Progress is not being saved";
inline constexpr const char* kSetAsideNotice =
    "Your saved progress was damaged and has been set aside";

class PageStore {
 public:
  // Changed values wait at most this long for a save of their own (seconds).
  static constexpr double kSaveEvery = 3;
  // A save that keeps failing is tried less and less often, down to once in this long.
  static constexpr double kLongestRetry = 60;
  // How long the word about damaged progress stays.
  static constexpr double kSetAsideShown = 8;

  // Opens the store in the browser; what the opening found goes to `log`. `now` in seconds of
  // a steady clock, the same for every call.
  PageStore(vx::Log& log, double now);
  std::unique_ptr<vx::SettingsStore> takeStore() { return std::move(store_); }

  // Once a frame: saves values that changed a few seconds ago, and follows whether saving works.
  void tick(vx::SettingsStore& store, vx::Log& log, double now);
  // Saves now, whatever the time (the page is going out of sight).
  void saveNow(vx::SettingsStore& store, vx::Log& log, double now);
  // What the page's corner says at `now`; empty when all is well.
  std::string notice(double now) const;

 private:
  void save(vx::SettingsStore& store, vx::Log& log, double now);
  void noteSetAside(double now);

  std::unique_ptr<vx::SettingsStore> store_;
  // Owned by the store, which outlives every call here.
  const vx::ItemSettingsBackend* backend_ = nullptr;
  std::optional<double> dirtySince_;
  double retryAt_ = 0;
  double retryDelay_ = kSaveEvery;
  bool notSaving_ = false;
  std::optional<double> setAsideAt_;
};

// Puts `text` in the page's corner for the store's notices (empty hides it).
void showStoreNotice(const std::string& text);

}  // namespace vx::web
