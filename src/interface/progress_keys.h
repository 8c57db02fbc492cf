// Every stored key of the game's progress with its type and the default its reads give. All of
// the game's reads and writes of the store go through these, so a key is spelt in one place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {
class SettingsStore;
}

namespace game {

struct IntKey {
  std::string_view name;
  std::int32_t fallback;
};
struct FloatKey {
  std::string_view name;
  float fallback;
};
struct StringKey {
  std::string_view name;
  std::string_view fallback;
};

namespace keys {
// Progress, economy and records.
inline constexpr IntKey maxScore{"maxScore", 0};  // stars owned: the currency
inline constexpr IntKey HighScore{"HighScore", 0};
inline constexpr IntKey PreviousKills{"PreviousKills", 0};
inline constexpr IntKey MaxHit{"MaxHit", 0};
inline constexpr IntKey Lives{"Lives", 0};  // kryptonites owned
inline constexpr IntKey NoOfBombs{"NoOfBombs", 0};
inline constexpr IntKey NumberOfGames{"NumberOfGames", 1};  // 1 marks the first game
inline constexpr IntKey Level_Handler{"Level_Handler", 0};
inline constexpr IntKey Passed_Levels{"Passed_Levels", 0};
inline constexpr IntKey MenuKey{"MenuKey", 0};
inline constexpr IntKey SelectedShip{"SelectedShip", 0};
// Star prices of ships 2 to 7; 0 (below 2) once bought.
inline constexpr std::array<IntKey, 6> shipPrices{{{"price0", 10000},
                                                   {"price1", 15000},
                                                   {"price2", 6000},
                                                   {"price3", 8000},
                                                   {"price4", 50000},
                                                   {"price5", 100000}}};
inline constexpr StringKey name{"name", "Guest"};

// Power-up durations (seconds) and the laser's heat per shot: the upgrades.
inline constexpr IntKey SlowDownTime{"SlowDownTime", 10};
inline constexpr IntKey HyperVelocityTime{"HyperVelocityTime", 10};
inline constexpr IntKey MagnetTime{"MagnetTime", 10};
inline constexpr IntKey ShieldTimer{"ShieldTimer", 10};
inline constexpr FloatKey CoolDownDuration{"CoolDownDuration", 0.25f};

// The older ship controller.
inline constexpr FloatKey Sensitivity{"Sensitivity", 5.0f};
inline constexpr IntKey HypIndex{"HypIndex", 0};
}  // namespace keys

// Reads and writes of the store by key.
std::int32_t read(const vx::SettingsStore& store, IntKey key);
float read(const vx::SettingsStore& store, FloatKey key);
std::string read(const vx::SettingsStore& store, StringKey key);
void write(vx::SettingsStore& store, IntKey key, std::int32_t value);
void write(vx::SettingsStore& store, FloatKey key, float value);
void write(vx::SettingsStore& store, StringKey key, std::string_view value);

}  // namespace game
