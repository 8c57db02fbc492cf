// The light's colour table and its 3 or 4 second pauses.
#include "presentation/light_color_changer.h"

#include <array>
#include <cstddef>

#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// Channels on the 0-255 scale of the artists' picker, used as they stand; the first colour is
// listed twice so it comes up twice as often.
const std::array<vx::Color, 9> kColours{{
    {200, 255, 0, 255},
    {200, 255, 0, 255},
    {0, 25, 255, 255},
    {100, 0, 0, 255},
    {100, 28, 0, 255},
    {10, 25, 255, 255},
    {100, 255, 0, 255},
    {1, 0, 0, 255},
    {0, 1, 0, 255},
}};
}  // namespace

void LightColorChanger::start() {
  mylight = object().get<vx::Light>();
  startRoutine("lightColors");
}

vx::Routine LightColorChanger::lightColors() {
  while (true) {
    const auto k = static_cast<std::size_t>(world().random().range(0, 9));
    const std::int32_t wait = world().random().range(3, 5);
    if (mylight) mylight->color = kColours[k];
    co_await vx::WaitSeconds{static_cast<double>(wait)};
  }
}

void LightColorChanger::describe(vx::TypeBuilder<LightColorChanger>& t) {
  t.name("LightColorChanger")
      .field("mylight", &LightColorChanger::mylight)
      .op("lightColors", &LightColorChanger::lightColors);
}

}  // namespace game
