// The run's own screens in the scene: the loading screen, the control choice, the steering
// buttons, the low-kryptonite panel and the object made at each run's start.
#include "content/run_flow_content.h"

#include <cstdint>
#include <string>
#include <utility>

#include "content/loading_progress.h"
#include "content/short_lived.h"
#include "content/steering_button.h"
#include "content/widget_kit.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {

// The screens are written in the widget kit's words.
using namespace kit;

// Alpha 235 of 255 lets about 8% of what lies beneath show through; the control panel passes its
// own opaque shade instead.
const vx::Color kScreenShade = vx::Color::fromBytes(4, 6, 20, 235);
const vx::Color kCardColour = vx::Color::fromBytes(14, 22, 56, 250);
const vx::Color kTiltColour = vx::Color::fromBytes(30, 110, 200, 235);
const vx::Color kButtonsColour = vx::Color::fromBytes(150, 70, 30, 235);
const vx::Color kVideoColour = vx::Color::fromBytes(40, 150, 80, 240);
const vx::Color kMenuColour = vx::Color::fromBytes(60, 64, 110, 240);

// Handed to ShortLived as the launch object's lifetime, so it has to be at least as long as the
// clip.
constexpr float kLaunchSoundSeconds = 3;

// A full-screen panel, hidden until the flow shows it.
vx::Object& screen(vx::World& world, std::string name, vx::Color shade) {
  // Created with no parent and stretched, so the panel takes its size from the picture; callers
  // hang their widgets on it while it is inactive.
  vx::Object& panel = world.create(std::move(name));
  panel.add<vx::UiRect>().stretch = true;
  backdrop(panel, shade);
  panel.setActive(false);
  return panel;
}

// Fixes the label size at 56 and hands back the button itself, so a caller can bind its click in
// the same statement.
vx::Button& bigButton(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                      vx::Color colour, std::string text) {
  return kit::textButton(world, std::move(name), parent, place, colour, std::move(text), 56);
}

void buildLoadingScreen(vx::World& world, UIManager& ui) {
  vx::Object& loading = screen(world, "LoadingScreen", kScreenShade);
  kit::textAt(world, "Title", loading, {{0.5f, 0}, {0.5f, 0}, {0, 220}, {1000, 140}}, "VANTRAXIS",
              110, kStarColour);
  kit::textAt(world, "Subtitle", loading, {{0.5f, 0}, {0.5f, 0}, {0, 360}, {1000, 60}},
              "Warping to your galaxy", 40, kSoftWhite);

  // Anchor and pivot are at the bottom, so negative offsets go up: the track spans 300 to 344
  // units above the edge, and the caption, at -370, sits 26 units over it.
  vx::Object& track =
      widget(world, "ProgressTrack", loading, {{0.5f, 1}, {0.5f, 1}, {0, -300}, {820, 44}});
  backdrop(track, vx::Color::fromBytes(30, 40, 80, 220));
  vx::Object& fill = world.create("ProgressFill", &track);
  fill.add<vx::UiRect>().stretch = true;
  vx::Image& bar = backdrop(fill, vx::Color::fromBytes(110, 255, 140, 235));
  // The fill is stretched over the whole track and fillAmount decides how much of it is drawn, so
  // progress needs no resizing; 0 starts it empty.
  bar.fill = vx::Image::Fill::Horizontal;
  bar.fillAmount = 0;
  vx::Text& caption =
      kit::textAt(world, "Caption", loading, {{0.5f, 1}, {0.5f, 1}, {0, -370}, {820, 70}},
                  "LOADING", 48, kWhite);

  // controlChoice is left unset here because the control panel does not exist yet;
  // buildControlPanel fills it in through ui.LoadingScreen.
  auto& progress = loading.add<LoadingProgress>();
  progress.bar = bar;
  progress.caption = caption;
  ui.LoadingScreen = loading;
}

void buildControlPanel(vx::World& world, UIManager& ui) {
  // Opaque: the loading screen is already up beneath it, and its words would show through.
  vx::Object& panel = screen(world, "ControlPanel", vx::Color::fromBytes(4, 6, 20, 255));
  kit::textAt(world, "Title", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -420}, {1000, 100}},
              "CHOOSE YOUR CONTROLS", 64, kStarColour);
  struct Choice {
    const char* name;
    const char* text;
    const char* hint;
    float side;
    vx::Color colour;
    std::int32_t control;
  };
  // The last number is what ControlSelect receives: 1 for tilt, 0 for buttons. startRun sends the
  // same values, so the two places have to change together.
  const Choice choices[] = {
      {"TiltButton", "TILT", "Tilt the device to steer", -1, kTiltColour, 1},
      {"ButtonsButton", "BUTTONS", "Hold left or right to steer", 1, kButtonsColour, 0}};
  for (const Choice& choice : choices) {
    // With centres 250 units either side and a width of 440, the buttons span 30 to 470 from the
    // middle, leaving a gap of 60. They end 180 below the centre, and the hints, centred at 240
    // and 110 tall, begin at 185.
    const vx::Vec2 at{choice.side * 250, -40};
    vx::Button& button =
        bigButton(world, choice.name, panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, at, {440, 440}},
                  choice.colour, choice.text);
    button.bind(ui, "ControlSelect", {vx::Value{choice.control}});
    kit::textAt(world, std::string(choice.name) + "Hint", panel,
                {{0.5f, 0.5f}, {0.5f, 0.5f}, {at.x, 240}, {460, 110}}, choice.hint, 34, kSoftWhite);
  }
  ui.ControlPanel = panel;
  // Without a loading screen built first, this link is skipped silently and LoadingProgress is not
  // given the panel.
  if (ui.LoadingScreen) {
    if (auto* progress = ui.LoadingScreen->get<LoadingProgress>()) progress->controlChoice = panel;
  }
}

void buildSteeringButtons(vx::World& world, UIManager& ui) {
  vx::Object& buttons = world.create("LRBtns");
  buttons.add<vx::UiRect>().stretch = true;
  const std::pair<const char*, float> sides[] = {{"LeftButton", -1}, {"RightButton", 1}};
  for (const auto& [name, direction] : sides) {
    const bool left = direction < 0;
    // Anchor and pivot share the same bottom corner, so each button keeps 30 units from its side
    // and 24 from the bottom whatever the screen's width; the left one spans 30 to 470 from the
    // left edge.
    const float edge = left ? 0.0f : 1.0f;
    vx::Object& hold = widget(world, name, buttons,
                              {{edge, 1}, {edge, 1}, {left ? 30.0f : -30.0f, -24}, {440, 180}});
    backdrop(hold, vx::Color::fromBytes(20, 40, 90, 150));
    hold.add<SteeringButton>().direction = direction;
    childText(world, "Arrow", hold, left ? "<" : ">", 110, kWhite);
  }
  buttons.setActive(false);
  ui.LRBtns = buttons;
}

void buildLowKryptonitePanel(vx::World& world, UIManager& ui) {
  vx::Object& panel = screen(world, "lowKryptonitePannel", vx::Color::fromBytes(4, 6, 20, 170));
  vx::Object& card = widget(world, "Card", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 820}});
  backdrop(card, kCardColour);
  kit::textAt(world, "Title", card, {{0.5f, 0}, {0.5f, 0}, {0, 50}, {840, 90}},
              "NOT ENOUGH KRYPTONITE", 58, kKryptoniteColour);
  // The 2 is fixed text, not read from the reward, so it must be kept in step with what EarnReward
  // gives.
  kit::textAt(world, "Body", card, {{0.5f, 0}, {0.5f, 0}, {0, 160}, {820, 140}},
              "Watch a video for 2 more kryptonites,\nor head back to the menu.", 38, kSoftWhite);
  bigButton(world, "VideoButton", card, {{0.5f, 0}, {0.5f, 0}, {0, 340}, {640, 150}}, kVideoColour,
            "WATCH VIDEO")
      .bind(ui, "EarnReward");
  bigButton(world, "MenuButton", card, {{0.5f, 0}, {0.5f, 0}, {0, 540}, {640, 150}}, kMenuColour,
            "MENU")
      .bind(ui, "Main_Menu");
  // buildRestartScreen moves this panel under the restart screen, but only if the reference is
  // already set when the ship is built.
  ui.lowKryptonitePannel = panel;
}

// Made at every run's start: the launch sound, heard whichever galaxy is played.
void buildForAll(vx::World& world, UIManager& ui) {
  // A template, not a live object: playOnAwake starts the sound in the copy made from it, so
  // nobody has to call play.
  vx::Object& launch = world.createTemplate("ForAll");
  auto& sound = launch.add<vx::AudioSource>();
  sound.clip = {"hyper"};
  sound.playOnAwake = true;
  sound.volume = 0.8f;
  launch.add<ShortLived>().seconds = kLaunchSoundSeconds;
  ui.ForAll = launch;
}

}  // namespace

// Needs an object named "UIManager" carrying a UIManager; without it nothing is built and no error
// is raised. The HUD and the music object are optional, and a missing one just leaves its
// reference as it was.
void buildRunFlowScreens(vx::World& world) {
  vx::Object* manager = world.find("UIManager");
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  if (!ui) return;
  if (vx::Object* hud = world.find("HUD")) ui->ScorePanels = hud->findChild("ScorePanels");
  // The in-game music waits for the run: the menu plays its own.
  if (vx::Object* music = world.find("GoogleAndAudio")) {
    if (auto* source = music->get<vx::AudioSource>()) source->playOnAwake = false;
    ui->GoogleAndAudio = music;
  }
  // The steering buttons come up with the control choice, under the loading screen that still
  // covers the track.
  buildSteeringButtons(world, *ui);
  buildLoadingScreen(world, *ui);
  // Comes after the loading screen for two reasons: it has to cover it, and it reads
  // ui.LoadingScreen to hand over its panel.
  buildControlPanel(world, *ui);
  buildLowKryptonitePanel(world, *ui);
  buildForAll(world, *ui);
}

}  // namespace game
