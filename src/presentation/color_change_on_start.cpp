// The galaxy's texture at set-up and the glow's random recolouring.
#include "presentation/color_change_on_start.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "interface/asset_values.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/named_colours.h"

namespace game {

namespace {
// Levels 0 to 11 pick their own texture; any other falls back to index 0.
constexpr std::int32_t kGalaxies = 12;
const std::array<vx::Color, 6> kGlows{colours::kRed,    colours::kCyan,  colours::kBlue,
                                      colours::kYellow, colours::kGreen, colours::kMagenta};
// The artists' glow strength, kept on the alpha where the shaders that want it can read it.
constexpr float kGlowAlpha = 30;
}  // namespace

// The renderer must be taken first, because changeTextureWithLevel returns without doing anything
// when rend is empty.
void ColorChangeOnStart::start() {
  rend = object().get<vx::MeshRenderer>();
  changeTextureWithLevel();
  startRoutine("ChangeColorOfEmmision");
}

// The level stays 0 when no tagged manager or no UIManager on it is found.
void ColorChangeOnStart::changeTextureWithLevel() {
  std::int32_t level = 0;
  if (vx::Object* manager = world().findWithTag("ManagerUI")) {
    if (const auto* ui = manager->get<UIManager>()) level = ui->Level_Handler;
  }
  // Level 12 becomes index 0, while level 5 with only four Materials stays 5 and leaves the
  // present texture alone.
  const std::int32_t index = level >= 0 && level < kGalaxies ? level : 0;
  if (!rend || static_cast<std::size_t>(index) >= Materials.size()) return;
  rend->material.mainTexture = Materials[static_cast<std::size_t>(index)];
}

vx::Routine ColorChangeOnStart::ChangeColorOfEmmision() {
  while (true) {
    // The wait comes before the change, so the surface keeps its own glow for the first 5 to 8
    // seconds.
    co_await vx::WaitSeconds{static_cast<double>(world().random().range(5, 9))};
    RandomColors();
  }
}

void ColorChangeOnStart::RandomColors() {
  // The upper bound is excluded and equals the size of kGlows, so the two must change together.
  const vx::Color picked = kGlows[static_cast<std::size_t>(world().random().range(0, 6))];
  // Only red, green and blue come from the table; the alpha is replaced.
  color = vx::Color{picked.r, picked.g, picked.b, kGlowAlpha};
  if (rend) rend->material.setColor("_EmisColor", color);
}

void ColorChangeOnStart::describe(vx::TypeBuilder<ColorChangeOnStart>& t) {
  t.name("ColorChangeOnStart")
      .field("rend", &ColorChangeOnStart::rend)
      .field("Materials", &ColorChangeOnStart::Materials)
      .op("changeTextureWithLevel", &ColorChangeOnStart::changeTextureWithLevel)
      .op("ChangeColorOfEmmision", &ColorChangeOnStart::ChangeColorOfEmmision)
      .op("RandomColors", &ColorChangeOnStart::RandomColors);
}

}  // namespace game
