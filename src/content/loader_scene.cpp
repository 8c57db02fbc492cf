// The loader scene "CheckScene": a dark screen with the game's name, "Loading..." and a bar that
// fills over the two seconds before the game scene comes back.
#include "content/loader_scene.h"

#include "content/widget_kit.h"
#include "interface/load_main_level.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {
const vx::Color kSky = vx::Color::fromBytes(6, 6, 22);
const vx::Color kTitleColour = vx::Color::fromBytes(120, 220, 255);
const vx::Color kBarColour = vx::Color::fromBytes(255, 214, 90, 235);
}  // namespace

void buildLoaderScene(vx::World& world) {
  vx::Object& camera = world.create("Main Camera");
  // The same name and tag as the game scene's camera, so a lookup by either works in both scenes.
  camera.setTag("MainCamera");
  camera.add<vx::Camera>().backgroundColor = kSky;

  vx::Object& screen = world.create("LoadingCanvas");
  screen.add<vx::UiRect>().stretch = true;
  auto& loader = screen.add<LoadMainLevel>();

  // Created first so that it lies behind the texts. The glow, the title, the caption and the bar
  // share one anchor at 0.42 of the height: the glow is centred on it, the title stands on it and
  // the rest hang below, the caption from 40 to 130 and the bar from 170 to 200.
  vx::Object& glow =
      kit::widget(world, "Glow", screen, {{0.5f, 0.42f}, {0.5f, 0.5f}, {0, 0}, {1400, 1400}});
  auto& halo = glow.add<vx::Image>();
  halo.sprite = "glow";
  halo.color = vx::Color::fromBytes(60, 110, 255, 90);

  vx::Object& title =
      kit::widget(world, "Title", screen, {{0.5f, 0.42f}, {0.5f, 1}, {0, 0}, {1000, 200}});
  kit::label(title, "VANTRAXIS", 150, kTitleColour);
  vx::Object& loading =
      kit::widget(world, "LoadingText", screen, {{0.5f, 0.42f}, {0.5f, 0}, {0, 40}, {800, 90}});
  kit::label(loading, "Loading...", 60, kit::kWhite);

  vx::Object& bar =
      kit::widget(world, "LoadingBar", screen, {{0.5f, 0.42f}, {0.5f, 0}, {0, 170}, {640, 30}});
  auto& fill = bar.add<vx::Image>();
  fill.color = kBarColour;
  fill.fill = vx::Image::Fill::Horizontal;
  fill.fillAmount = 0;
  // The loader is added before the bar exists, so it gets the image only now, already set to fill
  // sideways from empty.
  loader.LoadingBar = fill;
}

}  // namespace game
