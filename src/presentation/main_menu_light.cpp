// The menu light's random colour changes.
#include "presentation/main_menu_light.h"

#include <array>
#include <cstddef>

#include "platform/object.h"
#include "platform/world.h"
#include "presentation/named_colours.h"

namespace game {

namespace {
const std::array<vx::Color, 4> kColours{colours::kBlue, colours::kRed, colours::kGreen,
                                        colours::kMagenta};
}  // namespace

void MainMenuLight::start() {
  myLight = object().get<vx::Light>();
  startRoutine("lightChange");
}

vx::Routine MainMenuLight::lightChange() {
  // A pause of no length is skipped rather than costing a frame, so the changes keep to the beat
  // of `Timer` alone.
  if (DealyTime > 0) co_await vx::WaitSeconds{static_cast<double>(DealyTime)};
  while (true) {
    const auto n = static_cast<std::size_t>(world().random().range(0, 4));
    if (myLight) myLight->color = kColours[n];
    co_await vx::WaitSeconds{static_cast<double>(Timer)};
    if (DealyTime > 0) co_await vx::WaitSeconds{static_cast<double>(DealyTime)};
  }
}

void MainMenuLight::describe(vx::TypeBuilder<MainMenuLight>& t) {
  t.name("MainMenuLight")
      .field("myLight", &MainMenuLight::myLight)
      .field("DealyTime", &MainMenuLight::DealyTime)
      .field("Timer", &MainMenuLight::Timer)
      .op("lightChange", &MainMenuLight::lightChange);
}

}  // namespace game
