// The menu in the scene: the menu canvas "Canvas1" with its music and its screens in the order of
// their numbers (main menu, galaxy map, settings, how to play, about, ships, records, the final
// screen, out of kryptonites), the bar of stars and kryptonites above them, and the MenuHandler.
#include "content/menu_content.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "content/clear_of_banner.h"
#include "content/landscape_columns.h"
#include "content/replay_offer.h"
#include "content/resolution_switch.h"
#include "content/screen_shake_switch.h"
#include "content/vibration_switch.h"
#include "content/volume_row.h"
#include "content/widget_kit.h"
#include "interface/galaxies.h"
#include "interface/lvl_image_handler.h"
#include "interface/menu_handler.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/animator.h"
#include "platform/application.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/animator_glow.h"
#include "presentation/audio_main.h"
#include "presentation/audio_script.h"
#include "presentation/fetch_image.h"
#include "presentation/fetch_name.h"
#include "presentation/locked_look.h"
#include "presentation/orientation_layout.h"
#include "presentation/toggle_text.h"

namespace game {

namespace {

using kit::backdrop;
using kit::childText;
using kit::label;
using kit::Place;
using kit::widget;

// The galaxies' names are shown as "Galaxy: " and the name; the map's cards show the name alone.
constexpr std::string_view kGalaxyPrefix = "Galaxy: ";
// Hues of the galaxy pictures, so that neighbours on the map never look alike.
constexpr std::array<float, 12> kGalaxyHues = {0.60f, 0.78f, 0.52f, 0.08f, 0.92f, 0.14f,
                                               0.45f, 0.70f, 0.02f, 0.85f, 0.33f, 0.56f};

// Screen numbers that buttons open.
constexpr std::int32_t kMainMenu = 0;
constexpr std::int32_t kGalaxyMap = 1;
constexpr std::int32_t kSettings = 2;
constexpr std::int32_t kHowToPlay = 3;
constexpr std::int32_t kAbout = 4;
constexpr std::int32_t kRecords = 6;

const vx::Color kScreenVeil = vx::Color::fromBytes(5, 8, 24);
const vx::Color kTitleColour = vx::Color::fromBytes(120, 220, 255);
const vx::Color kSoftText = vx::Color::fromBytes(200, 210, 235);
const vx::Color kPlayColour = vx::Color::fromBytes(235, 140, 30, 245);
const vx::Color kShipsColour = vx::Color::fromBytes(40, 110, 200, 240);
const vx::Color kUpgradesColour = vx::Color::fromBytes(30, 140, 100, 240);
const vx::Color kExitColour = vx::Color::fromBytes(140, 40, 55, 230);
const vx::Color kQuietColour = vx::Color::fromBytes(30, 44, 96, 235);
const vx::Color kGalaxyCard = vx::Color::fromBytes(16, 26, 64, 235);
const vx::Color kGalaxyCardLit = vx::Color::fromBytes(70, 110, 190, 245);

// Any live object of that name, shown or hidden: panels built by other parts start hidden.
vx::Object* named(const vx::World& world, std::string_view name) {
  for (vx::Object* object : world.objects()) {
    if (object->name() == name && !object->destroyRequested()) return object;
  }
  return nullptr;
}

// A square picture drawn from a function of the point (x and y from -1 to 1) to a colour.
template <class Paint>
std::shared_ptr<vx::Texture> picture(std::string name, int side, Paint paint) {
  return kit::paintedTexture(std::move(name), side, paint);
}

// A two-armed spiral galaxy with a white-hot core, tinted by `hue`.
std::shared_ptr<vx::Texture> galaxyPicture(std::size_t index) {
  const float hue = kGalaxyHues[index];
  const float twist = 3.5f + static_cast<float>(index % 3);
  return picture("GalaxyPicture" + std::to_string(index), 96, [hue, twist](float u, float v) {
    const float radius = std::sqrt(u * u + v * v);
    if (radius >= 1) return vx::Color{0, 0, 0, 0};
    const float angle = std::atan2(v, u);
    const float arm = std::pow(0.5f + 0.5f * std::cos(2 * (angle - twist * radius)), 6.0f);
    const float fade = (1 - radius) * (1 - radius);
    const float core = std::exp(-radius * radius / 0.02f);
    const float light = std::min(1.0f, arm * fade * 1.6f + core);
    const vx::Color tint = vx::Color::fromHsv(hue, 0.75f * (1 - core), 1);
    return vx::Color{tint.r, tint.g, tint.b, light};
  });
}

// The stand-in for the player's picture: a head and shoulders on a round badge.
std::shared_ptr<vx::Texture> profilePicture() {
  return picture("ProfilePlaceholder", 64, [](float u, float v) {
    const float radius = std::sqrt(u * u + v * v);
    if (radius > 0.96f) return vx::Color{0, 0, 0, 0};
    const float head = std::hypot(u, v + 0.22f);
    const float shoulders = std::hypot(u / 1.25f, v - 0.78f);
    if (head < 0.32f || shoulders < 0.55f) return vx::Color{0.78f, 0.86f, 1.0f, 1};
    if (radius > 0.86f) return vx::Color{1.0f, 0.84f, 0.35f, 1};
    return vx::Color{0.12f, 0.2f, 0.45f, 1};
  });
}

vx::Object& screen(vx::World& world, std::string name, vx::Object& canvas, bool veiled) {
  vx::Object& made = world.create(std::move(name), &canvas);
  made.add<vx::UiRect>().stretch = true;
  if (veiled) {
    // Far larger than any screen, so that the panel's rounded corners never show; opaque, since
    // the main menu stays up beneath the other screens.
    vx::Object& veil =
        widget(world, "Veil", made, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6000, 6000}});
    backdrop(veil, kScreenVeil);
  }
  return made;
}

// Two columns on a screen on its side: what was built from `split` down stands on the right.
LandscapeColumns& columns(vx::Object& screen, float split,
                          std::vector<std::string> spanning = {"Title"}) {
  auto& layout = screen.add<LandscapeColumns>();
  layout.split = split;
  layout.spanning = std::move(spanning);
  return layout;
}

void title(vx::World& world, vx::Object& parent, std::string text, float top = 290) {
  vx::Object& line = widget(world, "Title", parent, {{0.5f, 0}, {0.5f, 0}, {0, top}, {1000, 130}});
  label(line, std::move(text), 96, kTitleColour);
}

// Text of several lines in a box of its own.
vx::Text& paragraph(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                    std::string text, int fontSize, vx::Color colour) {
  vx::Object& box = widget(world, std::move(name), parent, place);
  vx::Text& words = label(box, std::move(text), fontSize, colour);
  words.bold = false;
  return words;
}

vx::Button& button(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                   vx::Color colour, std::string text, int fontSize) {
  return kit::textButton(world, std::move(name), parent, place, colour, std::move(text), fontSize);
}

// The way back, in the bottom left corner of every screen but the main menu.
void backButton(vx::World& world, vx::Object& parent, MenuHandler& menu) {
  button(world, "BackButton", parent, {{0, 1}, {0, 1}, {40, -40}, {320, 130}}, kQuietColour, "BACK",
         52)
      .bind(menu, "CurrentMenu", {std::int32_t{kMainMenu}});
}

// The column of the main menu's big buttons, top to bottom.
Place column(int row, float height) {
  return {{0.5f, 0}, {0.5f, 0}, {0, 165 * static_cast<float>(row)}, {720, height}};
}

// A group that stands in the top half of a portrait screen, and on one side of a landscape one
// so that the ship in the middle of the track stays in view.
vx::Object& sideGroup(vx::World& world, std::string name, vx::Object& parent, float top,
                      vx::Vec2 size, float landscapeX) {
  vx::Object& group =
      widget(world, std::move(name), parent, {{0.5f, 0}, {0.5f, 0}, {0, top}, size});
  auto& layout = group.add<OrientationLayout>();
  layout.portrait = {{0.5f, 0}, {0.5f, 0}, {0, top}};
  layout.landscape = {{landscapeX, 0.47f}, {0.5f, 0.5f}, {0, 0}};
  return group;
}

void buildMainMenu(vx::World& world, vx::Object& canvas, MenuHandler& menu, UIManager* ui) {
  vx::Object& main = screen(world, "MainMenu", canvas, false);
  vx::Object& brand = sideGroup(world, "Brand", main, 300, {1040, 270}, 0.28f);
  vx::Object& name = widget(world, "Title", brand, {{0.5f, 0}, {0.5f, 0}, {0, 0}, {1040, 200}});
  label(name, "VANTRAXIS", 164, kTitleColour);
  vx::Object& strap =
      widget(world, "Strapline", brand, {{0.5f, 0}, {0.5f, 0}, {0, 190}, {900, 70}});
  label(strap, "TWELVE GALAXIES. ONE SHIP.", 44, kit::kStarColour);

  // Where the application cannot end itself, there is no EXIT, and the column is a row shorter
  // (on a screen on its side it stays centred).
  const bool canQuit = world.application().canQuit;
  const float rows = canQuit ? 4 : 3;
  vx::Object& actions = sideGroup(world, "Actions", main, 650, {720, 165 * rows - 35}, 0.72f);
  button(world, "PlayButton", actions, column(0, 150), kPlayColour, "PLAY", 84)
      .bind(menu, "CurrentMenu", {std::int32_t{kGalaxyMap}});
  button(world, "ShipsButton", actions, column(1, 130), kShipsColour, "SHIPS", 60)
      .bind(menu, "SpaceShipSelectMenu");
  vx::Button& upgrades =
      button(world, "UpgradesButton", actions, column(2, 130), kUpgradesColour, "UPGRADES", 60);
  vx::Button* exit =
      canQuit ? &button(world, "ExitButton", actions, column(3, 130), kExitColour, "EXIT", 60)
              : nullptr;
  vx::Object& lock =
      widget(world, "Lock", upgrades.object(), {{1, 0.5f}, {1, 0.5f}, {-24, 0}, {170, 50}});
  label(lock, "LOCKED", 32, vx::Color::fromBytes(255, 150, 140));
  lock.setActive(false);
  upgrades.object().add<LockedLook>().lockedOnly = {lock};
  if (ui) {
    upgrades.bind(*ui, "UpgradesButtonSelected", {true});
    if (exit) exit->bind(*ui, "QuitButton");
    // The shop opens once a galaxy is cleared: there is nothing to spend before.
    ui->ShopButton = upgrades;
  }

  struct Quiet {
    const char* name;
    const char* text;
    std::int32_t screen;
  };
  const std::array<Quiet, 4> quiet = {{{"SettingsButton", "SETTINGS", kSettings},
                                       {"HowToPlayButton", "HOW TO", kHowToPlay},
                                       {"RecordsButton", "RECORDS", kRecords},
                                       {"AboutButton", "ABOUT", kAbout}}};
  for (std::size_t i = 0; i < quiet.size(); ++i) {
    const float x = -375 + 250 * static_cast<float>(i);
    // Along the bottom edge, clear of the ship waiting on the track.
    button(world, quiet[i].name, main, {{0.5f, 1}, {0.5f, 1}, {x, -40}, {230, 130}}, kQuietColour,
           quiet[i].text, 36)
        .bind(menu, "CurrentMenu", {quiet[i].screen});
  }
}

void buildGalaxyMap(vx::World& world, vx::Object& canvas, MenuHandler& menu, UIManager* ui) {
  vx::Object& map = screen(world, "GalaxyMap", canvas, true);
  // On its side the title stands higher and the two rows of cells under its hint stop short of
  // BACK in the corner.
  LandscapeColumns& sideways = columns(map, 1000, {"Title", "Hint"});
  sideways.titleTop = 150;
  sideways.top = 335;
  title(world, map, "GALAXY MAP");
  paragraph(world, "Hint", map, {{0.5f, 0}, {0.5f, 0}, {0, 410}, {1000, 60}},
            "Clear a galaxy to unlock the next", 40, kSoftText);
  auto& highlight = map.add<lvlImageHandler>();

  // Three cells to a row fit a column of a screen of 16:9 on its side (960 wide), two rows its
  // height.
  constexpr float kCellWidth = 290;
  constexpr float kCellHeight = 270;
  constexpr float kCellGap = 15;
  for (std::int32_t i = 0; i < galaxies::kCount; ++i) {
    const char* name = galaxies::galaxy(i).name;
    const float x = (static_cast<float>(i % 3) - 1) * (kCellWidth + kCellGap);
    const float y = 490 + static_cast<float>(i / 3) * (kCellHeight + kCellGap);
    vx::Object& cell =
        widget(world, name, map, {{0.5f, 0}, {0.5f, 0}, {x, y}, {kCellWidth, kCellHeight}});
    vx::Image& card = backdrop(cell, kGalaxyCard);
    vx::Button& press = kit::clickingButton(cell);
    if (ui) {
      press.bind(*ui, "PlayButton", {i});
      ui->Level_Buttons.push_back(press);
    }

    // The halo comes first so that it lies under the picture.
    vx::Object& halo = widget(world, "Halo", cell, {{0.5f, 0}, {0.5f, 0.5f}, {0, 115}, {260, 260}});
    auto& haloImage = halo.add<vx::Image>();
    haloImage.sprite = "glow";
    haloImage.color = vx::Color::fromBytes(255, 220, 120, 200);
    halo.setActive(false);
    vx::Object& picture =
        widget(world, "GalaxyPicture", cell, {{0.5f, 0}, {0.5f, 0.5f}, {0, 115}, {170, 170}});
    picture.add<vx::RawImage>().texture = galaxyPicture(i);
    vx::Object& number = widget(world, "Number", cell, {{0, 0}, {0, 0}, {14, 8}, {80, 60}});
    label(number, std::to_string(i + 1), 44, kit::kStarColour).alignment = vx::TextAlign::UpperLeft;
    vx::Object& caption = widget(world, "Name", cell, {{0.5f, 1}, {0.5f, 1}, {0, -10}, {280, 64}});
    label(caption, std::string(std::string_view(name).substr(kGalaxyPrefix.size())), 38,
          kit::kWhite);

    // Drawn last, over everything the cell shows, while the galaxy is locked.
    vx::Object& shade = world.create("Shade", &cell);
    shade.add<vx::UiRect>().stretch = true;
    backdrop(shade, vx::Color::fromBytes(0, 0, 8, 150));
    childText(world, "Lock", shade, "LOCKED", 44, vx::Color::fromBytes(255, 120, 110));
    shade.setActive(false);
    cell.add<LockedLook>().lockedOnly = {shade};

    auto& animator = cell.add<vx::Animator>();
    auto& glow = cell.add<AnimatorGlow>();
    glow.image = card;
    glow.halo = halo;
    glow.restColour = kGalaxyCard;
    glow.glowColour = kGalaxyCardLit;
    highlight.AnimImages.push_back(animator);
  }
  backButton(world, map, menu);
}

// The screen shake's switch, smaller than the sound switches above it.
void shakeSwitch(vx::World& world, vx::Object& settings) {
  vx::Button& shake =
      button(world, "ShakeSwitch", settings, {{0.5f, 0}, {0.5f, 0}, {0, 1020}, {560, 110}},
             kShipsColour, "SCREEN SHAKE: ON", 44);
  auto& choice = shake.object().add<ScreenShakeSwitch>();
  shake.bind(choice, "Toggle");
  auto& says = shake.object().add<ToggleText>();
  says.text = shake.object().findChild("Label")->get<vx::Text>();
  says.target = choice;
  says.field = "on";
  says.onText = "SCREEN SHAKE: ON";
  says.offText = "SCREEN SHAKE: OFF";
}

// Whether the 3D scene may be drawn at less than the screen's resolution while frames come late.
void resolutionSwitch(vx::World& world, vx::Object& settings) {
  vx::Button& resolution =
      button(world, "ResolutionSwitch", settings, {{0.5f, 0}, {0.5f, 0}, {0, 1300}, {560, 110}},
             kShipsColour, "RESOLUTION: AUTO", 44);
  auto& choice = resolution.object().add<ResolutionSwitch>();
  resolution.bind(choice, "Toggle");
  auto& says = resolution.object().add<ToggleText>();
  says.text = resolution.object().findChild("Label")->get<vx::Text>();
  says.target = choice;
  says.field = "automatic";
  says.onText = "RESOLUTION: AUTO";
  says.offText = "RESOLUTION: FULL";
}

// The vibration's switch, under the resolution's: only where the device can vibrate.
void vibrationSwitch(vx::World& world, vx::Object& settings) {
  if (!world.haptics().available()) return;
  vx::Button& buzz =
      button(world, "VibrationSwitch", settings, {{0.5f, 0}, {0.5f, 0}, {0, 1440}, {560, 110}},
             kShipsColour, "VIBRATION: ON", 44);
  auto& choice = buzz.object().add<VibrationSwitch>();
  buzz.bind(choice, "Toggle");
  auto& says = buzz.object().add<ToggleText>();
  says.text = buzz.object().findChild("Label")->get<vx::Text>();
  says.target = choice;
  says.field = "on";
  says.onText = "VIBRATION: ON";
  says.offText = "VIBRATION: OFF";
}

void buildSettings(vx::World& world, vx::Object& canvas, MenuHandler& menu, AudioMain& music) {
  vx::Object& settings = screen(world, "SettingsMenu", canvas, true);
  // On its side: the sound's switches and volumes on the left, the other switches on the right,
  // each column short enough for a phone's height.
  columns(settings, 900);
  title(world, settings, "SETTINGS");

  vx::Button& musicButton =
      button(world, "MusicSwitch", settings, {{0.5f, 0}, {0.5f, 0}, {0, 460}, {720, 130}},
             kShipsColour, "MUSIC: ON", 60);
  musicButton.bind(music, "MusicOnOff");
  // The label says whether the music is on, whoever switched it.
  auto& musicSays = musicButton.object().add<ToggleText>();
  musicSays.text = musicButton.object().findChild("Label")->get<vx::Text>();
  musicSays.target = music;
  musicSays.field = "Music";
  musicSays.onText = "MUSIC: ON";
  musicSays.offText = "MUSIC: OFF";

  vx::Button& effectsButton =
      button(world, "EffectsSwitch", settings, {{0.5f, 0}, {0.5f, 0}, {0, 740}, {720, 130}},
             kShipsColour, "SOUND FX: ON", 60);
  if (vx::Object* ship = world.findWithTag("Player")) {
    if (auto* effects = ship->get<AudioScript>()) {
      effectsButton.bind(*effects, "AudioButton");
      auto& effectsSays = effectsButton.object().add<ToggleText>();
      effectsSays.text = effectsButton.object().findChild("Label")->get<vx::Text>();
      effectsSays.target = *effects;
      effectsSays.field = "AudioOn";
      effectsSays.inverted = true;  // AudioOn means the effects are switched off
      effectsSays.onText = "SOUND FX: ON";
      effectsSays.offText = "SOUND FX: OFF";
    }
  }
  // Each volume under its switch; the switch still silences it whatever the volume.
  volumeRow(world, "MusicVolume", settings, {{0.5f, 0}, {0.5f, 0}, {0, 605}, {850, 100}},
            VolumeKind::Music, "VOLUME");
  volumeRow(world, "EffectsVolume", settings, {{0.5f, 0}, {0.5f, 0}, {0, 885}, {850, 100}},
            VolumeKind::Effects, "VOLUME");
  shakeSwitch(world, settings);
  paragraph(world, "Note", settings, {{0.5f, 0}, {0.5f, 0}, {0, 1160}, {960, 130}},
            "Music plays in the menu and during a run.\nSound effects are the run's clicks, "
            "shots and blasts.",
            36, kSoftText);
  resolutionSwitch(world, settings);
  vibrationSwitch(world, settings);
  backButton(world, settings, menu);
}

void buildHowToPlay(vx::World& world, vx::Object& canvas, MenuHandler& menu) {
  vx::Object& how = screen(world, "HowToPlay", canvas, true);
  // On its side the first four tips on the left, the others over the controls on the right.
  columns(how, 1016);
  title(world, how, "HOW TO PLAY");
  const std::array<std::pair<const char*, vx::Color>, 6> tips = {{
      {"Tilt the device, or hold the arrows, to steer.", kit::kWhite},
      {"Stars are your score and your money.", kit::kStarColour},
      {"Missiles and the laser destroy what is ahead.\nThe laser heats up: let it cool.",
       kit::kDestructionColour},
      {"A bomb clears the whole screen.", kit::kWhite},
      {"Meet three objectives and the boss arrives.\nDestroy it to unlock the next galaxy.",
       kTitleColour},
      {"Kryptonites revive your ship after a crash.", kit::kKryptoniteColour},
  }};
  float top = 470;
  for (std::size_t i = 0; i < tips.size(); ++i) {
    const bool twoLines = std::string_view(tips[i].first).find('\n') != std::string_view::npos;
    const float height = twoLines ? 150.0f : 100.0f;
    vx::Object& row = widget(world, "Tip" + std::to_string(i + 1), how,
                             {{0.5f, 0}, {0.5f, 0}, {0, top}, {980, height}});
    backdrop(row, kit::kPanelColour);
    vx::Text& words = childText(world, "Text", row, tips[i].first, 40, tips[i].second);
    words.bold = false;
    top += height + 24;
  }
  backButton(world, how, menu);
}

void buildAbout(vx::World& world, vx::Object& canvas, MenuHandler& menu) {
  vx::Object& about = screen(world, "AboutScreen", canvas, true);
  columns(about, 780);
  title(world, about, "ABOUT");
  vx::Object& name =
      widget(world, "GameName", about, {{0.5f, 0}, {0.5f, 0}, {0, 560}, {1000, 170}});
  label(name, "VANTRAXIS", 130, kit::kStarColour);
  paragraph(world, "Story", about, {{0.5f, 0}, {0.5f, 0}, {0, 780}, {980, 420}},
            "An arcade shooter among the stars.\n\nFly through twelve galaxies,\ncollect stars, "
            "outrun black holes\nand bring down every boss.\n\nThank you for playing!",
            44, kSoftText);
  backButton(world, about, menu);
}

void buildShipSelection(vx::World& world, vx::Object& canvas, MenuHandler& menu) {
  vx::Object& ships = world.create("ShipSelection", &canvas);
  ships.add<vx::UiRect>().stretch = true;
  // No veil: the ship on show is the model in the scene behind this screen.
  title(world, ships, "SHIPS");
  backButton(world, ships, menu);
}

void buildRecords(vx::World& world, vx::Object& canvas, MenuHandler& menu) {
  vx::Object& records = screen(world, "RecordsScreen", canvas, true);
  columns(records, 860);
  title(world, records, "RECORDS");
  // Records change only during a run, and every run ends with the scene loaded afresh.
  const vx::SettingsStore& store = world.settings();
  const std::array<std::tuple<const char*, std::string, vx::Color>, 4> rows = {{
      {"Most stars in a run", std::to_string(read(store, keys::HighScore)), kit::kStarColour},
      {"Best destruction", std::to_string(read(store, keys::PreviousKills)),
       kit::kDestructionColour},
      {"Best hit", std::to_string(read(store, keys::MaxHit)), kTitleColour},
      {"Galaxies cleared",
       std::to_string(read(store, keys::Passed_Levels)) + " / " + std::to_string(galaxies::kCount),
       kit::kKryptoniteColour},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [caption, value, colour] = rows[i];
    vx::Object& row =
        widget(world, "Record" + std::to_string(i + 1), records,
               {{0.5f, 0}, {0.5f, 0}, {0, 520 + 170 * static_cast<float>(i)}, {960, 140}});
    backdrop(row, kit::kPanelColour);
    vx::Object& left = widget(world, "Caption", row, {{0, 0.5f}, {0, 0.5f}, {40, 0}, {560, 100}});
    label(left, caption, 44, kSoftText).alignment = vx::TextAlign::MiddleLeft;
    vx::Object& right = widget(world, "Value", row, {{1, 0.5f}, {1, 0.5f}, {-40, 0}, {340, 100}});
    label(right, value, 60, colour);
  }
  // The best runs kept as replays (the front end keeps them; a press with none kept says so).
  watchButton(world, "WatchMostStars", records, {0.5f, 0}, {-250, 1250}, {460, 130}, "▶ MOST STARS",
              36, kWatchMostStars);
  watchButton(world, "WatchBestDestruction", records, {0.5f, 0}, {250, 1250}, {460, 130},
              "▶ BEST DESTRUCTION", 34, kWatchBestDestruction);
  backButton(world, records, menu);
}

void buildFinalScreen(vx::World& world, vx::Object& canvas, UIManager* ui) {
  vx::Object& final = screen(world, "FinalScreen", canvas, true);
  columns(final, 1080);
  vx::Object& cheer = widget(world, "Title", final, {{0.5f, 0}, {0.5f, 0}, {0, 420}, {1040, 150}});
  label(cheer, "CONGRATULATIONS!", 100, kit::kStarColour);
  paragraph(world, "Message", final, {{0.5f, 0}, {0.5f, 0}, {0, 620}, {980, 330}},
            "You have cleared all twelve galaxies.\n\nThe universe is safe again,\ncommander.", 50,
            kit::kWhite);
  // Through the run's own way out, so the stars of this last run are banked as well.
  vx::Button& back =
      button(world, "MenuButton", final, {{0.5f, 0}, {0.5f, 0}, {0, 1080}, {720, 150}}, kPlayColour,
             "MAIN MENU", 70);
  if (ui) back.bind(*ui, "Main_Menu");
}

void buildKryptoniteScreen(vx::World& world, vx::Object& canvas, MenuHandler& menu, UIManager* ui) {
  vx::Object& out = screen(world, "KryptoniteScreen", canvas, true);
  columns(out, 900);
  title(world, out, "OUT OF KRYPTONITES");
  paragraph(world, "Explanation", out, {{0.5f, 0}, {0.5f, 0}, {0, 480}, {980, 360}},
            "Kryptonites bring your ship back\nafter a crash.\n\nEach revive in a run costs twice\n"
            "the one before: 1, 2, 4, 8 ...",
            46, kit::kWhite);
  paragraph(world, "Offer", out, {{0.5f, 0}, {0.5f, 0}, {0, 900}, {980, 80}},
            "2 kryptonites for 200 stars", 50, kit::kKryptoniteColour);
  vx::Button& buy =
      button(world, "BuyKryptonite", out, {{0.5f, 0}, {0.5f, 0}, {0, 1010}, {720, 150}},
             vx::Color::fromBytes(40, 150, 80, 240), "BUY KRYPTONITE", 64);
  if (ui) buy.bind(*ui, "BuyKryptonite");
  backButton(world, out, menu);
}

// The stars-and-kryptonites bar and the player's picture sit above every screen, in the menu
// and in the run: the bar is taken out of the run's interface, which the menu hides.
vx::Object& buildTopBar(vx::World& world, MenuHandler& menu) {
  vx::Object& bar = world.create("TopBar");
  bar.add<vx::UiRect>().stretch = true;
  if (vx::Object* scores = named(world, "ScorePanels")) {
    scores->setParent(&bar, false);
    menu.ScorePanel = *scores;
  }
  vx::Object& picture = widget(world, "FbImage", bar, {{0, 0}, {0, 0}, {30, 150}, {110, 110}});
  // The badge stands in until the player's own picture replaces it.
  picture.add<vx::RawImage>().texture = profilePicture();
  picture.add<FetchImage>();
  vx::Object& greeting =
      widget(world, "Greeting", picture, {{1, 0.5f}, {0, 0.5f}, {16, 0}, {400, 70}});
  vx::Text& name = label(greeting, "", 40, kit::kWhite);
  name.alignment = vx::TextAlign::MiddleLeft;
  // The name is the player's own and may be any length.
  name.ellipsis = true;
  greeting.add<FetchName>();
  menu.FbImage = picture;
  if (menu.ScorePanel) {
    auto& clear = bar.add<ClearOfBanner>();
    clear.bar = menu.ScorePanel;
    clear.with = {vx::Ref<vx::Object>(picture)};
  }
  return bar;
}

}  // namespace

void buildMenus(vx::World& world) {
  vx::Object* managerObject = named(world, "UIManager");
  UIManager* ui = managerObject ? managerObject->get<UIManager>() : nullptr;

  vx::Object& canvas = world.create("Canvas1");
  canvas.add<vx::UiRect>().stretch = true;
  auto& tune = canvas.add<vx::AudioSource>();
  tune.clip = vx::AudioClip{"music_menu"};
  tune.loop = true;
  tune.playOnAwake = true;
  tune.volume = 0.6f;
  auto& music = canvas.add<AudioMain>();
  // The run's music waits for a galaxy to be picked, which switches the two over.
  if (vx::Object* runMusic = named(world, "GoogleAndAudio")) {
    if (auto* source = runMusic->get<vx::AudioSource>()) source->setEnabled(false);
  }

  vx::Object& handler = world.create("MenuHandler");
  auto& menu = handler.add<MenuHandler>();
  menu.PlayerCanvas = named(world, "HUD");
  menu.ControlSelect = named(world, "ControlPanel");
  menu.Health = named(world, "HealthBar");

  buildMainMenu(world, canvas, menu, ui);
  buildGalaxyMap(world, canvas, menu, ui);
  buildSettings(world, canvas, menu, music);
  buildHowToPlay(world, canvas, menu);
  buildAbout(world, canvas, menu);
  buildShipSelection(world, canvas, menu);
  buildRecords(world, canvas, menu);
  buildFinalScreen(world, canvas, ui);
  buildKryptoniteScreen(world, canvas, menu, ui);
  // Children in the order of their numbers; every screen but the main menu starts hidden.
  for (vx::Object* entry : canvas.children()) {
    menu.Menu.emplace_back(entry);
    if (menu.Menu.size() > 1) entry->setActive(false);
  }
  buildTopBar(world, menu);

  if (ui) ui->Canvas1 = canvas;
}

}  // namespace game
