// A store medium that outlives the world using it, so a test can end the game and start it again
// on the same stored settings, as a player restarting the application does.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace game::testing {

class LastingStore {
 public:
  // A store for one run of the application; its flush (at the latest when the world ends)
  // writes into this medium.
  std::unique_ptr<vx::SettingsStore> open() {
    return std::make_unique<vx::SettingsStore>(std::make_unique<Medium>(values_));
  }

 private:
  using Values = std::map<std::string, vx::SettingsBackend::Value, std::less<>>;

  class Medium : public vx::SettingsBackend {
   public:
    explicit Medium(std::shared_ptr<Values> values) : values_(std::move(values)) {}
    Values loadAll() override { return *values_; }
    bool commit(const Values& changed, const std::map<std::string, bool, std::less<>>& deleted,
                bool deleteAll) override {
      if (deleteAll) values_->clear();
      for (const auto& [key, gone] : deleted) {
        if (gone) values_->erase(key);
      }
      for (const auto& [key, value] : changed) (*values_)[key] = value;
      return true;
    }

   private:
    std::shared_ptr<Values> values_;
  };

  std::shared_ptr<Values> values_ = std::make_shared<Values>();
};

}  // namespace game::testing
