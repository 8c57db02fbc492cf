// The run's interface in the scene: the HUD widgets and the sounds around them.
#include "content/interface_content.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "content/bomb_flash.h"
#include "content/counter_icons.h"
#include "content/objective_tracker.h"
#include "content/widget_kit.h"
#include "interface/manager_extension.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/audio_main.h"
#include "presentation/audio_script.h"
#include "presentation/button_sound.h"
#include "presentation/orientation_layout.h"

namespace game {

namespace {

using kit::backdrop;
using kit::childText;
using kit::clickingButton;
using kit::kDestructionColour;
using kit::kKryptoniteColour;
using kit::kStarColour;
using kit::kWhite;
using kit::label;
using kit::Place;
using kit::widget;

// Sizes of the overlay labels on the reference screen; the scene scales them to the real one.
constexpr int kKillFontSize = 56;
constexpr int kHighScoreFontSize = 68;
constexpr int kWarningFontSize = 42;

// The sound switches: 128 reference pixels are 44 CSS pixels on a phone 375 wide.
constexpr float kSwitchWidth = 200;
constexpr float kSwitchHeight = 128;
constexpr float kSwitchGap = 6;
constexpr float kSaysHeight = 70;

// buildSound gives its widgets these names and addShipAudio finds them again by the same ones.
// Other builders look up "LaserButton" by its text, so a new name has to be changed there as well.
constexpr const char* kEffectsSwitchText = "EffectsSwitchText";
constexpr const char* kLaserButton = "LaserButton";
constexpr const char* kEffectsButton = "EffectsButton";

enum class IconShape { Disc, Ring, Diamond };

// Paints a small square picture point by point, with x and y from -1 to 1 and the centre at 0.
// Points outside the shape are fully transparent, and the shapes end at 0.9 to keep a thin margin
// to the edge.
std::shared_ptr<vx::Texture> icon(std::string name, vx::Color colour, IconShape shape) {
  const vx::Color clear{0, 0, 0, 0};
  return kit::paintedTexture(std::move(name), 32, [&](float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    bool inside = false;
    switch (shape) {
      case IconShape::Disc:
        inside = radius <= 0.9f;
        break;
      case IconShape::Ring:
        inside = radius <= 0.9f && radius >= 0.5f;
        break;
      case IconShape::Diamond:
        // The sum of the distances makes a square standing on its corner: (0.9, 0) is a tip, while
        // (0.5, 0.5) adds up to 1.0 and falls outside.
        inside = std::fabs(x) + std::fabs(y) <= 0.9f;
        break;
    }
    return inside ? colour : clear;
  });
}

vx::LabelStyle style(int referenceSize, float scale, vx::Color colour, vx::TextAlign alignment) {
  vx::LabelStyle made;
  // Rounded to the nearest whole size: 56 at a scale of 0.7 is 39.2 and becomes 39. The floor of 1
  // keeps a tiny screen from giving a size of zero.
  made.fontSize =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(referenceSize) * scale)));
  made.color = colour;
  made.alignment = alignment;
  made.bold = true;
  return made;
}

// Each counter wears its picture and its name, so a new player reads which is which at a glance.
void buildScoreBar(vx::World& world, vx::Object& hud, UIManager& ui) {
  vx::Object& bar = widget(world, "ScorePanels", hud, {{0.5f, 0}, {0.5f, 0}, {0, 20}, {1040, 120}});
  backdrop(bar);
  struct Counter {
    const char* name;
    const char* caption;
    vx::Color colour;
    std::shared_ptr<vx::Texture> icon;
  };
  const Counter counters[] = {
      {"KryptoniteCount", "KRYPTONITE", kKryptoniteColour, kryptonitePicture()},
      {"StarCount", "STARS", kStarColour, starPicture()},
      {"DestructionCount", "DESTRUCTION", kDestructionColour, blastPicture()}};
  float column = 1.0f / 6;
  for (const Counter& counter : counters) {
    vx::Object& cell =
        widget(world, counter.name, bar, {{column, 0.5f}, {0.5f, 0.5f}, {0, 0}, {330, 112}});
    vx::Object& picture = widget(world, "Icon", cell, {{0, 0.5f}, {0, 0.5f}, {14, 0}, {64, 64}});
    picture.add<vx::RawImage>().texture = counter.icon;
    vx::Object& figure = widget(world, "Figure", cell, {{0, 0}, {0, 0}, {90, 4}, {236, 70}});
    vx::Text& count = label(figure, "0", 60, counter.colour);
    count.alignment = vx::TextAlign::MiddleLeft;
    ui.ScoreBar.push_back(count);
    vx::Object& name = widget(world, "Caption", cell, {{0, 0}, {0, 0}, {90, 76}, {236, 34}});
    label(name, counter.caption, 32, kit::kSoftWhite).alignment = vx::TextAlign::MiddleLeft;
    column += 1.0f / 3;
  }
}

void buildWeaponPanels(vx::World& world, vx::Object& hud, UIManager& ui) {
  // The bomb button: the weapons bind its shot; the panel shows only while bombs are owned.
  vx::Object& bombs = widget(world, "BombPanel", hud, {{1, 1}, {1, 1}, {-30, -440}, {180, 180}});
  backdrop(bombs, vx::Color::fromBytes(120, 30, 30, 200));
  clickingButton(bombs);
  vx::Object& sign = widget(world, "BombLabel", bombs, {{0.5f, 0}, {0.5f, 0}, {0, 30}, {170, 60}});
  label(sign, "BOMB", 32, kWhite);
  vx::Object& count = widget(world, "BombText", bombs, {{0.5f, 1}, {0.5f, 1}, {0, -10}, {170, 60}});
  ui.BombText = label(count, "x 0", 44, vx::Color::fromBytes(255, 230, 210));
  ui.BombPanel = bombs;
  bombs.setActive(false);

  vx::Object& missiles =
      widget(world, "MissilePanel", hud, {{1, 1}, {1, 1}, {-30, -220}, {180, 180}});
  backdrop(missiles);
  vx::Object& gauge = world.create("MissileButtonAndCount", &missiles);
  gauge.add<vx::UiRect>().stretch = true;
  auto& fill = gauge.add<vx::Image>();
  fill.color = vx::Color::fromBytes(255, 150, 40, 230);
  fill.fill = vx::Image::Fill::Radial;
  fill.fillAmount = 0;
  ui.MissileButtonAndCount = fill;
  childText(world, "MissileLabel", missiles, "MISSILE", 32, kWhite);
  ui.MissilePanel = missiles;
  missiles.setActive(false);

  // The laser needs no stock, so its hold button is always there, across from the missiles.
  vx::Object& laser = widget(world, kLaserButton, hud, {{0, 1}, {0, 1}, {30, -220}, {180, 180}});
  backdrop(laser, vx::Color::fromBytes(20, 70, 110, 200));
  childText(world, "LaserLabel", laser, "LASER", 32, kWhite);
}

void buildTimer(vx::World& world, vx::Object& hud, UIManager& ui) {
  // Moved 40 to the right to make room for the picture at its left end. The panel spans -260 to
  // 340 around the middle and the picture -336 to -272, so the pair together is centred to within
  // 2.
  vx::Object& panel = widget(world, "TimePanel", hud, {{0.5f, 0}, {0.5f, 0}, {40, 186}, {600, 56}});
  backdrop(panel);
  vx::Object& bar = world.create("TimeImage", &panel);
  bar.add<vx::UiRect>().stretch = true;
  auto& fill = bar.add<vx::Image>();
  fill.color = vx::Color::fromBytes(120, 200, 255, 230);
  fill.fill = vx::Image::Fill::Horizontal;
  ui.TimeImage = fill;
  vx::Object& iconSlot =
      widget(world, "Powers_Image", panel, {{0, 0.5f}, {1, 0.5f}, {-12, 0}, {64, 64}});
  ui.Powers_Image = iconSlot.add<vx::RawImage>();
  // Held by position: dark matter is 0, the magnet 1 and hyper velocity 2. Code that picks a
  // picture by number depends on this order.
  ui.powwers_Texture = {
      icon("DarkMatterIcon", vx::Color::fromBytes(170, 90, 255), IconShape::Disc),
      icon("MagnetIcon", vx::Color::fromBytes(80, 170, 255), IconShape::Ring),
      icon("HyperVelocityIcon", vx::Color::fromBytes(255, 200, 60), IconShape::Diamond)};
  ui.TimePanel = panel;
  panel.setActive(false);
}

// Narrow enough to stand between the sound switches and the pause button on an upright screen,
// wide enough for the longest notice, the closing lesson's.
void buildBanner(vx::World& world, vx::Object& hud, ManagerExtension& extension) {
  // Starts 30 below the timer panel, which ends at 186 + 56 = 242, so both can be up at once.
  vx::Object& banner =
      widget(world, "MessagesTransform", hud, {{0.5f, 0}, {0.5f, 0}, {0, 272}, {620, 100}});
  backdrop(banner, vx::Color::fromBytes(20, 40, 90, 200));
  childText(world, "MessageText", banner, "", 48, vx::Color::fromBytes(230, 245, 255));
  extension.MessagesTransform = banner;
  banner.setActive(false);
}

// Where a HUD widget goes on a screen on its side; upright it stays where it was built.
void turns(vx::Object& widget, OrientationLayout::Placing landscape) {
  auto& layout = widget.add<OrientationLayout>();
  const auto* rect = widget.get<vx::UiRect>();
  layout.portrait = {rect->anchor, rect->pivot, rect->offset, rect->size};
  layout.landscape = landscape;
}

void buildPauseButton(vx::World& world, vx::Object& hud, UIManager& ui) {
  vx::Object& pause = widget(world, "PauseBtn", hud, {{1, 0}, {1, 0}, {-20, 150}, {130, 130}});
  // Beside the counters on a screen on its side, above the cards that fill its width.
  turns(pause, {{1, 0}, {1, 0}, {-20, 20}});
  backdrop(pause);
  clickingButton(pause);
  childText(world, "PauseSign", pause, "II", 56, kWhite);
  ui.PauseBtn = pause;
  pause.setActive(false);
}

// The two sound switches: effects (wired to the ship's player when the ship is built) and music.
// Upright they stand one over the other under the counters; on its side, where the screen is
// half as tall, side by side beside the counters, so the warning line at 2/7 of the height, the
// objectives' progress under it and the pause and level-cleared cards all pass below them.
void buildSound(vx::World& world, vx::Object& hud) {
  vx::Object& clicks = world.create("SoundFX");
  clicks.add<vx::AudioSource>();

  const vx::Vec2 corner{0, 0};
  constexpr float kSide = kSwitchWidth + kSwitchGap;
  constexpr float kDown = kSwitchHeight + kSwitchGap;
  vx::Object& switches = widget(world, "SoundSwitches", hud,
                                {corner, corner, {20, 150}, {kSwitchWidth, kDown + kSwitchHeight}});
  turns(switches, {corner, corner, {20, 20}, {kSide + kSwitchWidth, kSwitchHeight}});
  // Each as tall as a thumb needs, as every button of a run is, on a phone of 16:9 too.
  vx::Object& effects = widget(world, kEffectsButton, switches,
                               {corner, corner, {0, 0}, {kSwitchWidth, kSwitchHeight}});
  backdrop(effects);
  clickingButton(effects);
  childText(world, "EffectsSign", effects, "FX", 40, kWhite);
  vx::Object& music = widget(world, "MusicButton", switches,
                             {corner, corner, {0, kDown}, {kSwitchWidth, kSwitchHeight}});
  turns(music, {corner, corner, {kSide, 0}});
  backdrop(music);
  vx::Button& musicButton = clickingButton(music);
  childText(world, "MusicSign", music, "MUSIC", 40, kWhite);
  // What a switch says for a moment: beside it upright, under it on its side.
  const float says = (kSwitchHeight - kSaysHeight) / 2;
  vx::Object& effectsSays = widget(world, kEffectsSwitchText, switches,
                                   {corner, corner, {kSide, says}, {300, kSaysHeight}});
  turns(effectsSays, {corner, corner, {0, kDown}, {kSwitchWidth, kSaysHeight}});
  label(effectsSays, " ", 36, kWhite).alignment = vx::TextAlign::MiddleLeft;
  vx::Object& musicSays = widget(world, "MusicSwitchText", switches,
                                 {corner, corner, {kSide, kDown + says}, {300, kSaysHeight}});
  turns(musicSays, {corner, corner, {kSide, kDown}, {kSwitchWidth, kSaysHeight}});
  vx::Text& musicText = label(musicSays, " ", 36, kWhite);
  musicText.alignment = vx::TextAlign::MiddleLeft;

  vx::Object& player = world.create("GoogleAndAudio");
  auto& loop = player.add<vx::AudioSource>();
  loop.clip = vx::AudioClip{"music_game"};
  loop.loop = true;
  loop.playOnAwake = true;
  loop.volume = 0.6f;
  auto& switcher = player.add<AudioMain>();
  switcher.text = musicText;
  musicButton.bind(switcher, "MusicOnOff");
}

}  // namespace

vx::Object& buildInterface(vx::World& world) {
  vx::Object& manager = world.create("UIManager");
  manager.setTag("ManagerUI");
  auto& ui = manager.add<UIManager>();
  auto& extension = manager.add<ManagerExtension>();

  const float scale = vx::uiScale({static_cast<float>(world.input().screenWidth),
                                   static_cast<float>(world.input().screenHeight)});
  ui.KillStyle = style(kKillFontSize, scale, kStarColour, vx::TextAlign::MiddleCenter);
  ui.HighScoreStyle = style(kHighScoreFontSize, scale, vx::Color::fromBytes(90, 230, 255),
                            vx::TextAlign::MiddleCenter);
  // The warning line's box is only 10 pixels high: the text runs on from its top left corner.
  ui.No_Missile_Style =
      style(kWarningFontSize, scale, vx::Color::fromBytes(255, 80, 70), vx::TextAlign::UpperLeft);

  // Under the HUD, so the counters read through the glare.
  buildBombFlash(world);
  vx::Object& hud = world.create("HUD");
  hud.add<vx::UiRect>().stretch = true;
  buildScoreBar(world, hud, ui);
  buildTimer(world, hud, ui);
  buildObjectiveTracker(world, hud, ui);
  buildWeaponPanels(world, hud, ui);
  buildBanner(world, hud, extension);
  buildPauseButton(world, hud, ui);
  buildSound(world, hud);
  return manager;
}

void addShipAudio(vx::Object& ship) {
  ship.add<vx::AudioSource>();
  auto& effects = ship.add<AudioScript>();
  // A sound is told apart by its place in the list: "star" is 0 and "power_up" 12. The "unused"
  // entry at 11 holds its place, and removing it would shift the one after it.
  effects.Clips = {{"star"},
                   {"close_call"},
                   {"missile"},
                   {"notification"},
                   {"magnet"},
                   {"slow_down"},
                   {"hyper"},
                   {"rocket"},
                   {"fire_score"},
                   {"impact_laser"},
                   {"impact_environment"},
                   {"unused"},
                   {"power_up"}};
  effects.MaxHits = {{"high_score"}, {"mass_destruction"}, {"max_hit"}};
  effects.Musics = {{"unused"}, {"no_missile"}, {"cooldown"}};

  vx::World& world = ship.world();
  // Without the interface both lookups find nothing, and the ship keeps its sounds but gets no
  // switch and no state text. That is why the scene builds the interface before the ship.
  if (vx::Object* says = world.find(kEffectsSwitchText)) effects.text = says->get<vx::Text>();
  if (vx::Object* button = world.find(kEffectsButton)) {
    if (auto* press = button->get<vx::Button>()) press->bind(effects, "AudioButton");
  }
}

}  // namespace game
