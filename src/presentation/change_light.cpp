// The light's slow colour changes: one draw picks both the colour and how long it stays.
#include "presentation/change_light.h"

#include <cstdint>

#include "platform/object.h"
#include "platform/world.h"
#include "presentation/named_colours.h"

namespace game {

namespace {
// Limits are tested in rising order, so each line takes what the ones above left: 15 and 16 give
// red, 17 yellow, 18 and 19 magenta, 20 and 21 blue, 22 and 23 green, 24 to 27 grey, 28 and 29
// white.
vx::Color colourFor(std::int32_t n) {
  if (n <= 16) return colours::kRed;
  if (n == 17) return colours::kYellow;
  if (n <= 19) return colours::kMagenta;
  if (n <= 21) return colours::kBlue;
  if (n <= 23) return colours::kGreen;
  if (n <= 27) return colours::kGrey;
  return colours::kWhite;
}
}  // namespace

void ChangeLight::start() {
  light = object().get<vx::Light>();
  startRoutine("LightChanger");
}

vx::Routine ChangeLight::LightChanger() {
  while (true) {
    // The upper bound is excluded. A draw of 25, for example, gives grey for 25 seconds.
    const std::int32_t n = world().random().range(15, 30);
    if (light) light->color = colourFor(n);
    co_await vx::WaitSeconds{static_cast<double>(n)};
  }
}

void ChangeLight::describe(vx::TypeBuilder<ChangeLight>& t) {
  t.name("ChangeLight")
      .field("light", &ChangeLight::light)
      .op("LightChanger", &ChangeLight::LightChanger);
}

}  // namespace game
