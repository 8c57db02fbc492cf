// The galaxies' panels in the scene: the objectives with their ticks, the completion notice, the
// level-cleared panel and the shop's introduction after the first galaxy.
#include "content/objectives_content.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "content/counter_icons.h"
#include "content/objectives_panel_placement.h"
#include "content/panel_closer.h"
#include "content/replay_offer.h"
#include "content/run_results_view.h"
#include "content/widget_kit.h"
#include "interface/manager_extension.h"
#include "interface/refresh_stage.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/orientation_layout.h"

namespace game {

namespace {

using kit::backdrop;
using kit::kDestructionColour;
using kit::kKryptoniteColour;
using kit::kStarColour;
using kit::kWhite;
using kit::Place;
using kit::widget;

// The fourth byte is the alpha: at 215 of 255 about a sixth of the scene still shows through
// behind a full-screen panel.
const vx::Color kShade = vx::Color::fromBytes(4, 6, 20, 215);
const vx::Color kCardColour = vx::Color::fromBytes(14, 22, 56, 235);
using kit::kSoftWhite;
const vx::Color kNoticeColour = vx::Color::fromBytes(24, 96, 56, 225);
const vx::Color kNextColour = vx::Color::fromBytes(40, 150, 80, 240);
const vx::Color kRestartColour = vx::Color::fromBytes(150, 70, 30, 240);
const vx::Color kMenuColour = vx::Color::fromBytes(60, 64, 110, 240);

// The objectives panel sits under the loading screen's title while loading, and along the bottom
// edge, below the pause card, otherwise (see ObjectivesPanelPlacement).
constexpr vx::Vec2 kObjectivesWhileLoading{0, 480};
constexpr vx::Vec2 kObjectivesInRun{0, -16};
constexpr vx::Vec2 kObjectivesSize{980, 320};
constexpr float kLineHeight = 72;
// The level-cleared card sits above the middle, leaving room under it for the shop's card.
constexpr float kClearedCardOffset = -70;
constexpr int kRowFont = 48;  // the captions of buttons set side by side

// The picture gets a child object of its own, so a parent that already carries a backdrop can
// still show an icon on top of it.
vx::RawImage& pictureWidget(vx::World& world, std::string name, vx::Object& parent,
                            const Place& place, std::shared_ptr<vx::Texture> texture) {
  vx::Object& holder = widget(world, std::move(name), parent, place);
  auto& image = holder.add<vx::RawImage>();
  image.texture = std::move(texture);
  return image;
}

// The default font suits a button standing alone, such as the shop's OK; the three buttons side by
// side on the cleared card pass kRowFont so that their captions fit the narrower width.
vx::Button& bigButton(vx::World& world, std::string name, vx::Object& parent, const Place& place,
                      vx::Color colour, std::string words, int fontSize = 56) {
  return kit::textButton(world, std::move(name), parent, place, colour, std::move(words), fontSize);
}

// Creates a root panel that covers the whole screen and starts hidden. Callers fill it while it is
// inactive, and it stays so until something outside this builder activates it.
vx::Object& screen(vx::World& world, std::string name) {
  vx::Object& panel = world.create(std::move(name));
  panel.add<vx::UiRect>().stretch = true;
  backdrop(panel, kShade);
  panel.setActive(false);
  return panel;
}

// A root panel placed against the top of the screen.
vx::Object& topPanel(vx::World& world, std::string name, vx::Vec2 offset, vx::Vec2 size,
                     vx::Color colour) {
  vx::Object& panel = world.create(std::move(name));
  auto& rect = panel.add<vx::UiRect>();
  // Anchor and pivot are both the middle of the top edge, so the offset's y is the distance from
  // the top of the screen to the top of the panel.
  rect.anchor = {0.5f, 0};
  rect.pivot = {0.5f, 0};
  rect.offset = offset;
  rect.size = size;
  backdrop(panel, colour);
  panel.setActive(false);
  return panel;
}

// Builds the heading and three empty objective lines, then hands the pieces to the two managers.
// The texts start blank and the ticks hidden; nothing here knows the objectives themselves.
void buildObjectivesPanel(vx::World& world, UIManager& ui, ManagerExtension& extension) {
  vx::Object& panel =
      topPanel(world, "ChallangesPannel", kObjectivesWhileLoading, kObjectivesSize, kCardColour);
  auto& placement = panel.add<ObjectivesPanelPlacement>();
  // LoadingScreen is read once, here, so it has to be set on the UIManager before this function
  // runs.
  placement.loadingScreen = ui.LoadingScreen;
  placement.whileLoading.offset = kObjectivesWhileLoading;
  // This spot hangs from the bottom edge, so it needs its own anchor and pivot as well as an
  // offset; for the loading spot only the offset is set.
  placement.otherwise = {{0.5f, 1}, {0.5f, 1}, kObjectivesInRun};

  ui.LevelName = kit::textAt(world, "LevelName", panel, {{0.5f, 0}, {0.5f, 0}, {0, 14}, {920, 64}},
                             "", 50, kStarColour);
  vx::Object& rule = widget(world, "Rule", panel, {{0.5f, 0}, {0.5f, 0}, {0, 84}, {900, 4}});
  backdrop(rule, vx::Color::fromBytes(120, 140, 200, 120));

  const std::shared_ptr<vx::Texture> tick = tickPicture();
  for (int line = 0; line < 3; ++line) {
    // Lines start at 96, 168 and 240. The box is 56 high and sits 6 lower than the 68-high text,
    // which centres it on the words.
    const float top = 96 + kLineHeight * static_cast<float>(line);
    const std::string row = "Objective" + std::to_string(line + 1);
    vx::Object& box = widget(world, row + "Box", panel, {{0, 0}, {0, 0}, {40, top + 6}, {56, 56}});
    backdrop(box, vx::Color::fromBytes(255, 255, 255, 40));
    vx::Object& mark =
        widget(world, row + "Tick", box, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56}});
    mark.add<vx::RawImage>().texture = tick;
    mark.setActive(false);
    // Ticks and texts are appended once per pass, so the same index in ChecklistChallanges and
    // LoadingChallanges means the same objective. Keep the two calls in step.
    extension.ChecklistChallanges.push_back(mark);
    vx::Text& words = kit::textAt(world, row + "Text", panel,
                                  {{0, 0}, {0, 0}, {120, top}, {830, 68}}, "", 40, kWhite);
    words.alignment = vx::TextAlign::MiddleLeft;
    extension.LoadingChallanges.push_back(words);
  }
  ui.ChallangesPannel = panel;
}

void buildNotice(vx::World& world, ManagerExtension& extension) {
  vx::Object& notice =
      topPanel(world, "NotiticationTransform", {0, 620}, {820, 110}, kNoticeColour);
  pictureWidget(world, "NoticeTick", notice, {{0, 0.5f}, {0, 0.5f}, {24, 0}, {72, 72}},
                tickPicture());
  vx::Text& words = kit::textAt(world, "NoticeText", notice,
                                {{0, 0.5f}, {0, 0.5f}, {110, 0}, {690, 90}}, "", 48, kWhite);
  words.alignment = vx::TextAlign::MiddleLeft;
  // Only the notice object is handed over; no reference to the text inside it is stored here.
  extension.NotiticationTransform = notice;
}

// The run's results row by row, the records it beat, and the ways out in one row; the shop's
// introduction (after the first galaxy) sits in a card of its own under it, never over it.
void buildLevelCleared(vx::World& world, UIManager& ui) {
  vx::Object& panel = screen(world, "LevelClearedTrans");
  vx::Object& card = widget(world, "Card", panel,
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kClearedCardOffset}, {900, 950}});
  backdrop(card, kCardColour);
  // On its side the screen is half as tall: the card stands left of the middle, below the
  // counters and the sound switches beside them, with the shop's card right of the middle; both
  // fit a screen of 16:9.
  auto& turned = card.add<OrientationLayout>();
  turned.portrait = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kClearedCardOffset}, {900, 950}};
  turned.landscape = {{0.5f, 0}, {0.5f, 0}, {-470, 160}, {900, 900}};
  kit::textAt(world, "Title", card, {{0.5f, 0}, {0.5f, 0}, {0, 30}, {860, 110}}, "LEVEL CLEARED",
              84, kStarColour);
  kit::textAt(world, "Subtitle", card, {{0.5f, 0}, {0.5f, 0}, {0, 140}, {860, 60}},
              "The next galaxy is open", 40, kSoftWhite);

  struct Row {
    const char* name;
    const char* caption;
    vx::Color colour;
    std::shared_ptr<vx::Texture> icon;
  };
  const Row rows[] = {{"Stars", "STARS", kStarColour, starPicture()},
                      {"Destruction", "DESTRUCTION", kDestructionColour, blastPicture()},
                      {"Kryptonite", "KRYPTONITE", kKryptoniteColour, kryptonitePicture()},
                      {"BestHit", "BEST HIT", kSoftWhite, hitPicture()}};
  auto& results = card.add<RunResultsView>();
  results.ui = ui;
  float top = 215;
  for (const Row& row : rows) {
    vx::Object& line = widget(world, std::string(row.name) + "Row", card,
                              {{0.5f, 0}, {0.5f, 0}, {0, top}, {780, 92}});
    backdrop(line, vx::Color::fromBytes(255, 255, 255, 18));
    pictureWidget(world, "Icon", line, {{0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 72}}, row.icon);
    kit::textAt(world, "Caption", line, {{0, 0.5f}, {0, 0.5f}, {110, 0}, {370, 84}}, row.caption,
                44, row.colour)
        .alignment = vx::TextAlign::MiddleLeft;
    vx::Text& figure = kit::textAt(world, "Figure", line,
                                   {{0, 0.5f}, {0, 0.5f}, {480, 0}, {290, 84}}, " : 0", 52, kWhite);
    figure.alignment = vx::TextAlign::MiddleLeft;
    if (ui.LevelClearText.size() < 3) {
      ui.LevelClearText.push_back(figure);
    } else {
      results.bestHit = figure;
    }
    top += 104;
  }
  results.records =
      kit::textAt(world, "Records", card, {{0.5f, 0}, {0.5f, 0}, {0, top + 4}, {860, 100}}, "", 38,
                  kStarColour);

  const float buttons = top + 120;
  // Four ways on in one row: the next galaxy, the same again, the menu, and WATCH (the run just
  // played, again).
  bigButton(world, "NextButton", card, {{0.5f, 0}, {0.5f, 0}, {-342.5f, buttons}, {170, 130}},
            kNextColour, "NEXT", kRowFont)
      .bind(ui, "Main_Menu");
  bigButton(world, "RestartButton", card, {{0.5f, 0}, {0.5f, 0}, {-112.5f, buttons}, {260, 130}},
            kRestartColour, "RESTART", kRowFont)
      .bind(ui, "Restart_Button_Game");
  bigButton(world, "MenuButton", card, {{0.5f, 0}, {0.5f, 0}, {117.5f, buttons}, {170, 130}},
            kMenuColour, "MENU", kRowFont)
      .bind(ui, "Main_Menu");
  watchButton(world, "WatchButton", card, {0.5f, 0}, {322.5f, buttons}, {210, 130}, "WATCH",
              kRowFont, kWatchLastRun);
  ui.LevelClearedTrans = panel;
}

// A child of the level-cleared panel, so it shows with that panel and not while the cleared
// labels still fill the middle of the screen.
void buildShopIntro(vx::World& world, UIManager& ui) {
  if (!ui.LevelClearedTrans) return;
  vx::Object& panel = widget(world, "GameShopIntro", *ui.LevelClearedTrans,
                             {{0.5f, 0.5f}, {0.5f, 0}, {0, kClearedCardOffset + 495}, {900, 300}});
  backdrop(panel, kCardColour);
  auto& turned = panel.add<OrientationLayout>();
  turned.portrait = {{0.5f, 0.5f}, {0.5f, 0}, {0, kClearedCardOffset + 495}};
  turned.landscape = {{0.5f, 0}, {0.5f, 0}, {470, 300}};
  pictureWidget(world, "Icon", panel, {{0, 0}, {0, 0}, {30, 30}, {90, 90}}, starPicture());
  kit::textAt(world, "Title", panel, {{0, 0}, {0, 0}, {140, 30}, {540, 90}}, "THE SHOP IS OPEN", 52,
              kStarColour)
      .alignment = vx::TextAlign::MiddleLeft;
  kit::textAt(
      world, "Body", panel, {{0, 0}, {0, 0}, {140, 130}, {730, 150}},
      "Spend your stars on new ships,\nbombs, kryptonites and upgrades.\nFind it in the main menu.",
      34, kSoftWhite)
      .alignment = vx::TextAlign::UpperLeft;
  vx::Button& ok = bigButton(world, "OkButton", panel, {{1, 0}, {1, 0}, {-30, 25}, {170, 100}},
                             kNextColour, "OK");
  auto& closer = panel.add<PanelCloser>();
  closer.panel = panel;
  ok.bind(closer, "Close");
  panel.setActive(false);
  ui.GameShopIntro = panel;
}

}  // namespace

// Needs an object named "UIManager" carrying both UIManager and ManagerExtension, so it must run
// after that object is built. If any of them is absent it returns silently, with no panels and no
// StageRefresher created.
void buildObjectivePanels(vx::World& world) {
  vx::Object* manager = world.find("UIManager");
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  ManagerExtension* extension = manager ? manager->get<ManagerExtension>() : nullptr;
  if (!ui || !extension) return;
  buildObjectivesPanel(world, *ui, *extension);
  buildNotice(world, *extension);
  // Must come before buildShopIntro, which does nothing while LevelClearedTrans is unset.
  buildLevelCleared(world, *ui);
  buildShopIntro(world, *ui);
  // Each galaxy's stage is the one track the track content lays, so there are no stage pieces
  // to lay afresh; the holder stays for pieces a galaxy may bring.
  world.create("StageRefresher").add<RefreshStage>();
}

}  // namespace game
