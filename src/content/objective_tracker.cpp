/*
 * Shows a row with an icon and a figure for each objective of the current galaxy that is still
 * open. buildObjectiveTracker lays out the column and hands its hidden rows to the tracker; start
 * finds the player's ship, and lateUpdate then picks the objectives, reads the counters from the
 * UIManager and fills the rows through showRow. The choice of rows is worked out afresh on each
 * update, so nothing has to be reset between runs.
 */
#include "content/objective_tracker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "content/counter_icons.h"
#include "content/objective_progress.h"
#include "content/widget_kit.h"
#include "core/player.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/orientation_layout.h"

namespace game {

namespace {

using galaxies::Event;
using galaxies::Measure;

constexpr std::size_t kRows = 3;
constexpr float kRowHeight = 58;
constexpr float kRowGap = 8;
constexpr float kRowWidth = 250;
constexpr int kFigureFont = 40;
// Upright: under the completion notice (which ends 730 from the top); on its side: this far
// under 3/10 of the height, clear of the warning line's letters.
constexpr float kUprightTop = 750;
constexpr float kBelowWarning = 64;

galaxies::Progress progressOf(const UIManager& ui) {
  galaxies::Progress made;
  made.score = ui.score;
  made.destruction = ui.DistanceOfShoot;
  made.xCounter = ui.XCounter;
  made.yCounter = ui.yCounter;
  made.zCounter = ui.zCounter;
  made.highScore = ui.HighScore;
  made.previousKills = ui.PreviousKills;
  return made;
}

// An objective counts as open while its state equals the current level number. With Level_Handler
// 4 and states 5, 4, 4, the second and third are open. The index is not checked and must be 0 to
// 2.
bool isOpen(const UIManager& ui, std::size_t objective) {
  const std::array<std::int32_t, 3> states{ui.FirstObjective, ui.SecondObjective,
                                           ui.ThirdObjective};
  return states[objective] == ui.Level_Handler;
}

}  // namespace

std::shared_ptr<vx::Texture> objectiveIcon(const galaxies::Objective& objective) {
  // Pictures are made once and shared by every row that wears them.
  static const auto star = starPicture();
  static const auto destruction = blastPicture();
  static const auto starRecord = starRecordPicture();
  static const auto destructionRecord = destructionRecordPicture();
  static const auto planet = planetPicture();
  static const auto darkMatter = darkMatterPicture();
  static const auto hyperVelocity = hyperVelocityPicture();
  static const auto magnet = magnetPicture();
  static const auto shield = shieldPicture();
  static const auto kryptonite = kryptonitePicture();
  static const auto bomb = bombPicture();
  static const auto droid = droidPicture();
  switch (objective.measure) {
    case Measure::Stars:
      return star;
    case Measure::Destruction:
      return destruction;
    case Measure::StarRecord:
      return starRecord;
    case Measure::DestructionRecord:
      return destructionRecord;
    // The remaining measures only name a counter, so the event decides the picture.
    default:
      break;
  }
  switch (objective.event) {
    case Event::Star:
      return star;
    case Event::Kill:
      return planet;
    case Event::DarkMatter:
      return darkMatter;
    case Event::HyperVelocity:
      return hyperVelocity;
    case Event::Magnet:
      return magnet;
    case Event::Shield:
      return shield;
    case Event::Kryptonite:
    case Event::Revive:
      return kryptonite;
    case Event::Kaboom:
      return bomb;
    case Event::DroidShip:
      return droid;
    case Event::StarRecord:
      return starRecord;
    case Event::DestructionRecord:
      return destructionRecord;
  }
  return star;
}

// If no ship is found, ship_ stays empty and runShows keeps the rows hidden.
void ObjectiveTracker::start() {
  if (vx::Object* ship = world().findWithTag("Player")) ship_ = ship->get<Player>();
}

// The ui test comes first because the later ones read through it. A missing objectives panel
// counts as not being up.
bool ObjectiveTracker::runShows() const {
  if (!ui || !ui->isStarted || ui->Pause || ui->ClearedTransElabled) return false;
  if (!ship_ || ship_->dead) return false;
  return !(ui->ChallangesPannel && ui->ChallangesPannel->activeInHierarchy());
}

// A null objective hides the row. Icon and text are written only when they differ from what the
// row already shows, so this can run on every update.
void ObjectiveTracker::showRow(std::size_t row, const galaxies::Objective* objective,
                               const galaxies::Progress& progress) {
  vx::Object* holder = row < rows.size() ? rows[row].get() : nullptr;
  if (!holder) return;
  if (holder->activeSelf() != (objective != nullptr)) holder->setActive(objective != nullptr);
  if (!objective) return;
  if (vx::Object* icon = holder->findChild("Icon")) {
    if (auto* picture = icon->get<vx::RawImage>()) {
      std::shared_ptr<vx::Texture> wanted = objectiveIcon(*objective);
      // Comparing pointers is enough, since objectiveIcon hands out the same shared textures on
      // every call.
      if (picture->texture != wanted) picture->texture = std::move(wanted);
    }
  }
  if (vx::Object* figure = holder->findChild("Figure")) {
    if (auto* text = figure->get<vx::Text>()) {
      std::string words = progressText(objectiveProgress(*objective, progress));
      if (text->text != words) text->text = std::move(words);
    }
  }
}

void ObjectiveTracker::lateUpdate() {
  std::array<const galaxies::Objective*, kRows> shown{};
  // runShows returns true only with a ui present, so it must stay ahead of the Level_Handler read.
  if (runShows() && galaxies::isGalaxy(ui->Level_Handler)) {
    const auto& objectives = galaxies::galaxy(ui->Level_Handler).objectives;
    std::array<std::size_t, 3> byLine{0, 1, 2};
    std::stable_sort(byLine.begin(), byLine.end(), [&](std::size_t a, std::size_t b) {
      return objectives[a].line < objectives[b].line;
    });
    std::size_t next = 0;
    for (const std::size_t objective : byLine) {
      // Open objectives close up from the top without gaps. Up to three can be stored, so kRows
      // must not drop below 3.
      if (isOpen(*ui, objective)) shown[next++] = &objectives[objective];
    }
  }
  const galaxies::Progress progress = ui ? progressOf(*ui) : galaxies::Progress{};
  for (std::size_t row = 0; row < kRows; ++row) showRow(row, shown[row], progress);
}

void ObjectiveTracker::describe(vx::TypeBuilder<ObjectiveTracker>& t) {
  t.name("ObjectiveTracker")
      .field("ui", &ObjectiveTracker::ui)
      .field("rows", &ObjectiveTracker::rows);
}

void buildObjectiveTracker(vx::World& world, vx::Object& hud, UIManager& ui) {
  // At the left edge below the warning line (which sits at 2/7 of the height). Upright, also
  // below the objectives' completion notice, which would otherwise cover the column on a screen
  // of 16:9 or a tablet; on its side the notice stands clear of the edge.
  const vx::Vec2 size{kRowWidth, static_cast<float>(kRows) * (kRowHeight + kRowGap)};
  vx::Object& column =
      kit::widget(world, "ObjectiveTracker", hud, {{0, 0}, {0, 0}, {20, kUprightTop}, size});
  auto& turned = column.add<OrientationLayout>();
  turned.portrait = {{0, 0}, {0, 0}, {20, kUprightTop}, size};
  turned.landscape = {{0, 0.3f}, {0, 0}, {20, kBelowWarning}, size};
  auto& tracker = column.add<ObjectiveTracker>();
  tracker.ui = ui;
  for (std::size_t i = 0; i < kRows; ++i) {
    // Each row starts 58 + 8 = 66 below the one before, so the tops are 0, 66 and 132.
    const float top = static_cast<float>(i) * (kRowHeight + kRowGap);
    vx::Object& row = kit::widget(world, "ObjectiveProgress" + std::to_string(i + 1), column,
                                  {{0, 0}, {0, 0}, {0, top}, {kRowWidth, kRowHeight}});
    kit::backdrop(row, vx::Color::fromBytes(10, 16, 40, 130));
    // showRow looks up "Icon" and "Figure" by name, so both names must match there.
    vx::Object& icon = kit::widget(world, "Icon", row, {{0, 0.5f}, {0, 0.5f}, {8, 0}, {44, 44}});
    icon.add<vx::RawImage>();
    kit::textAt(world, "Figure", row, {{0, 0.5f}, {0, 0.5f}, {62, 0}, {180, kRowHeight}}, "",
                kFigureFont, kit::kWhite)
        .alignment = vx::TextAlign::MiddleLeft;
    row.setActive(false);
    // Rows are added from the top down, which lets lateUpdate use a row's index as its place in
    // the list.
    tracker.rows.push_back(row);
  }
}

}  // namespace game
