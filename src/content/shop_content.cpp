// The shop in the scene: the hangar of eight ships on a turntable with its stepping, buying and
// choosing, and the upgrades screen with its five upgrade rows, bombs and kryptonites.
#include "content/shop_content.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/ship_model_choice.h"
#include "content/shop_labels.h"
#include "content/showcase_stage.h"
#include "content/widget_kit.h"
#include "core/player.h"
#include "interface/character_selection.h"
#include "interface/menu_handler.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/orientation_layout.h"

namespace game {

namespace {

// The screens are written in the widget kit's words.
using namespace kit;

// The fourth byte is the opacity: 240 of 255 lets through about 6 percent of what lies behind,
// while the arrows and the tag at 210 let through about 18.
const vx::Color kBuyColour = vx::Color::fromBytes(46, 170, 96, 240);
const vx::Color kChooseColour = vx::Color::fromBytes(40, 116, 220, 240);
const vx::Color kArrowColour = vx::Color::fromBytes(20, 40, 96, 210);
const vx::Color kRowColour = vx::Color::fromBytes(18, 28, 66, 215);
const vx::Color kCloseColour = vx::Color::fromBytes(150, 40, 50, 235);
const vx::Color kHintColour = vx::Color::fromBytes(170, 185, 220);
// At 250 of 255 the upgrades screen hides nearly all that lies behind it.
const vx::Color kScreenColour = vx::Color::fromBytes(5, 8, 24, 250);
const vx::Color kTitleColour = vx::Color::fromBytes(120, 220, 255);
const vx::Color kTagColour = vx::Color::fromBytes(40, 32, 6, 210);

// The hull is the first model's own mesh; each part is a child drawn with it, in hull units.
struct Part {
  // Becomes the name of the child object; nothing in this file looks a part up by it.
  const char* name;
  const char* mesh;
  vx::Vec3 position;
  vx::Vec3 rotation;  // Euler degrees; the long meshes stand along y, 90 about x lays them along z
  // Multiplied by the hull's own scale, since the part is its child: at the showcase's model size
  // of 40, a length of 0.7 comes out as 28 times the mesh's own.
  vx::Vec3 scale;
  vx::Color colour;
  vx::Color glow;
};

// One ship of the hangar. Its name is also what the player reads, because the name label copies
// the name of the model built from it.
struct Design {
  const char* name;
  vx::Color hull;
  vx::Color glow;
  // May be empty, as for FALCON, which is then the bare hull mesh.
  std::vector<Part> parts;
};

vx::Color rgb(int r, int g, int b) { return vx::Color::fromBytes(r, g, b); }

// Ships 0 and 1 are free; 2 to 7 are sold, dearer ones looking heavier or stranger.
std::vector<Design> designs() {
  // A ship's place in this list is its number. The showcase creates its models in this order, and
  // the selection and the ship's model choice work with lists of them, so moving an entry changes
  // which ship is free or sold.
  const vx::Color dark = rgb(40, 44, 56);
  return {
      {"FALCON", rgb(175, 185, 205), rgb(20, 70, 190), {}},
      {"HORNET",
       rgb(236, 196, 40),
       rgb(120, 70, 0),
       {{"PodLeft",
         "cylinder",
         {-0.62f, -0.04f, -0.3f},
         {90, 0, 0},
         {0.16f, 0.7f, 0.16f},
         dark,
         rgb(255, 130, 20)},
        {"PodRight",
         "cylinder",
         {0.62f, -0.04f, -0.3f},
         {90, 0, 0},
         {0.16f, 0.7f, 0.16f},
         dark,
         rgb(255, 130, 20)}}},
      {"VIPER",
       rgb(200, 36, 48),
       rgb(120, 0, 10),
       {{"Lance",
         "cone",
         {0, 0, 1.2f},
         {90, 0, 0},
         {0.1f, 0.7f, 0.1f},
         rgb(230, 230, 240),
         rgb(255, 60, 60)},
        {"FinLeft",
         "box",
         {-0.3f, 0.18f, -0.6f},
         {0, 0, 30},
         {0.04f, 0.4f, 0.35f},
         rgb(200, 36, 48),
         rgb(120, 0, 10)},
        {"FinRight",
         "box",
         {0.3f, 0.18f, -0.6f},
         {0, 0, -30},
         {0.04f, 0.4f, 0.35f},
         rgb(200, 36, 48),
         rgb(120, 0, 10)}}},
      {"MANTA",
       rgb(40, 190, 190),
       rgb(0, 90, 110),
       {{"Wing",
         "box",
         {0, -0.04f, -0.2f},
         {0, 0, 0},
         {2.4f, 0.05f, 0.7f},
         rgb(30, 120, 140),
         rgb(0, 160, 170)},
        {"Canopy",
         "sphere",
         {0, 0.14f, 0.2f},
         {0, 0, 0},
         {0.26f, 0.18f, 0.5f},
         rgb(150, 240, 255),
         rgb(60, 200, 255)}}},
      {"STINGRAY",
       rgb(90, 200, 80),
       rgb(20, 110, 20),
       {{"BoosterLeft",
         "capsule",
         {-0.28f, -0.18f, -0.1f},
         {90, 0, 0},
         {0.18f, 1.1f, 0.18f},
         dark,
         rgb(120, 255, 80)},
        {"BoosterRight",
         "capsule",
         {0.28f, -0.18f, -0.1f},
         {90, 0, 0},
         {0.18f, 1.1f, 0.18f},
         dark,
         rgb(120, 255, 80)}}},
      {"ORBITER",
       rgb(150, 90, 220),
       rgb(70, 20, 140),
       {{"Halo",
         "torus",
         {0, 0, -0.1f},
         {0, 0, 0},
         {1.5f, 1.5f, 1.5f},
         rgb(230, 120, 255),
         rgb(200, 60, 255)}}},
      {"TITAN",
       rgb(96, 102, 118),
       rgb(90, 40, 0),
       {{"ArmourLeft",
         "box",
         {-0.5f, 0.02f, -0.25f},
         {0, 0, 0},
         {0.3f, 0.22f, 0.8f},
         rgb(70, 74, 88),
         rgb(40, 20, 0)},
        {"ArmourRight",
         "box",
         {0.5f, 0.02f, -0.25f},
         {0, 0, 0},
         {0.3f, 0.22f, 0.8f},
         rgb(70, 74, 88),
         rgb(40, 20, 0)},
        {"Engine",
         "cylinder",
         {0, 0.02f, -0.9f},
         {90, 0, 0},
         {0.3f, 0.35f, 0.3f},
         dark,
         rgb(170, 90, 20)}}},
      {"PHANTOM",
       rgb(24, 26, 34),
       rgb(0, 200, 255),
       {{"Core",
         "icosphere",
         {0, 0.12f, -0.15f},
         {0, 0, 0},
         {0.32f, 0.32f, 0.32f},
         rgb(120, 240, 255),
         rgb(0, 230, 255)},
        {"BladeLeft",
         "cone",
         {-0.7f, 0, 0.15f},
         {90, 0, 0},
         {0.12f, 0.9f, 0.05f},
         rgb(24, 26, 34),
         rgb(0, 160, 255)},
        {"BladeRight",
         "cone",
         {0.7f, 0, 0.15f},
         {90, 0, 0},
         {0.12f, 0.9f, 0.05f},
         rgb(24, 26, 34),
         rgb(0, 160, 255)}}},
  };
}

// Adds a new renderer on each call, so call it once per object. The glow goes in as a named
// material property rather than through the plain colour.
vx::MeshRenderer& look(vx::Object& object, std::string mesh, vx::Color colour, vx::Color glow) {
  auto& renderer = object.add<vx::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material.color = colour;
  renderer.material.setColor("_EmisColor", glow);
  return renderer;
}

// Binds only what the target offers: the menu's handler may not offer it yet.
void bindIfOffered(vx::Button& button, vx::Component* target, const std::string& operation,
                   std::vector<vx::Value> arguments = {}) {
  // The lookup matches both the name and the number of arguments, so it has to come before the
  // arguments are moved away below. When it finds nothing, or the target is null, the button is
  // left as it was.
  if (!target || !target->typeInfo().operation(operation, arguments.size())) return;
  button.bind(*target, operation, std::move(arguments));
}

// Passes straight on to the kit's own textButton, which wants the colour before the words; here it
// comes last.
vx::Button& textButton(vx::World& world, const std::string& name, vx::Object& parent,
                       const Place& place, const std::string& words, int fontSize,
                       vx::Color colour) {
  return kit::textButton(world, name, parent, place, colour, words, fontSize);
}

// A "STARS" caption and the live count beside it.
vx::Object& starsOwned(vx::World& world, vx::Object& parent, float top) {
  vx::Object& chip =
      widget(world, "StarsOwned", parent, {{0.5f, 0}, {0.5f, 0}, {0, top}, {480, 84}});
  backdrop(chip, kTagColour);
  vx::Object& caption =
      widget(world, "StarsCaption", chip, {{0, 0.5f}, {0, 0.5f}, {30, 0}, {170, 60}});
  label(caption, "STARS", 34, kHintColour).alignment = vx::TextAlign::MiddleLeft;
  vx::Object& count =
      widget(world, "StarsCount", chip, {{1, 0.5f}, {1, 0.5f}, {-30, 0}, {240, 70}});
  label(count, "0", 48, kStarColour).alignment = vx::TextAlign::MiddleLeft;
  count.add<StarsOwnedLabel>();
  return chip;
}

// Placed one way upright and another on its side. Upright, the hangar is a column: the stars
// owned under the title, the ship between the arrows, and its name, price and buttons below. On
// its side, the ship and its arrows fill the left half and the rest stands in the right half.
void placedBy(vx::Object& widget, const OrientationLayout::Placing& portrait,
              const OrientationLayout::Placing& landscape) {
  auto& layout = widget.add<OrientationLayout>();
  layout.portrait = portrait;
  layout.landscape = landscape;
}

// Upright, the ship's place lies midway between the stars owned (ending 520 from the top) and the
// counter (660 from the bottom), whatever the screen's height; on its side, left of the middle.
constexpr float kStandUpright = (520.0f - 660.0f) / 2;
constexpr float kStandOnItsSide = 120;

// --- The hangar ---

vx::Object& shipSelectionScreen(vx::World& world) {
  // If find returns nothing, the world's objects are gone through by name before a new screen is
  // made, so an existing one is not doubled.
  if (vx::Object* screen = world.find("ShipSelection")) return *screen;
  for (vx::Object* object : world.objects()) {
    if (object->name() == "ShipSelection") return *object;
  }
  // Without the menu the hangar still stands, hidden, so the run can wear its ships.
  vx::Object& screen = world.create("ShipSelection");
  screen.add<vx::UiRect>().stretch = true;
  screen.setActive(false);
  return screen;
}

// The stage is a child of the screen and so belongs to it. Ships go directly under the stage and
// their parts one level lower; buildHangar relies on this when it takes every direct child of the
// stage for a ship, so add nothing else at that level.
vx::Object& buildShowcase(vx::World& world, vx::Object& screen) {
  vx::Object& stage = world.create("ShipShowcase", &screen);
  stage.add<ShowcaseStage>();
  constexpr float kModelSize = 40;
  for (const Design& design : designs()) {
    vx::Object& model = world.create(design.name, &stage);
    look(model, "ship", design.hull, design.glow);
    // Scales the parts as well, because they are children: HORNET's left pod at x -0.62 ends up
    // 24.8 units to the side of the hull's middle.
    model.transform().setLocalScale({kModelSize, kModelSize, kModelSize});
    for (const Part& part : design.parts) {
      vx::Object& piece = world.create(part.name, &model);
      look(piece, part.mesh, part.colour, part.glow);
      piece.transform().setLocalPosition(part.position);
      piece.transform().setLocalRotation(vx::eulerDegrees(part.rotation));
      piece.transform().setLocalScale(part.scale);
    }
  }
  return stage;
}

// The menu gives the screen its title at the top and its way back at the bottom left; the
// hangar fills the rest around the ship on show in the middle.
void buildHangar(vx::World& world, MenuHandler* menu) {
  vx::Object& screen = shipSelectionScreen(world);
  vx::Object& stage = buildShowcase(world, screen);
  auto& selection = stage.add<CharacterSelection>();

  vx::Object& owned = starsOwned(world, screen, 436);
  placedBy(owned, {{0.5f, 0}, {0.5f, 0}, {0, 436}, {480, 84}},
           {{0.75f, 0}, {0.5f, 0}, {0, 436}, {480, 84}});

  vx::Object& place = widget(world, "ShipStand", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}});
  placedBy(place, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kStandUpright}, {720, 700}},
           {{0.25f, 0.5f}, {0.5f, 0.5f}, {0, kStandOnItsSide}, {640, 440}});
  stage.get<ShowcaseStage>()->stand = place;

  // The arrows follow the picture: the one on the right brings the next ship (Left), the one on
  // the left the previous (Right).
  vx::Button& previous = textButton(world, "PreviousShip", screen, {}, "<", 96, kArrowColour);
  placedBy(previous.object(), {{0, 0.5f}, {0, 0.5f}, {24, kStandUpright}, {150, 240}},
           {{0, 0.5f}, {0, 0.5f}, {24, kStandOnItsSide}, {150, 240}});
  previous.bind(selection, "Right");
  vx::Button& next = textButton(world, "NextShip", screen, {}, ">", 96, kArrowColour);
  placedBy(next.object(), {{1, 0.5f}, {1, 0.5f}, {-24, kStandUpright}, {150, 240}},
           {{0.5f, 0.5f}, {1, 0.5f}, {-24, kStandOnItsSide}, {150, 240}});
  next.bind(selection, "Left");

  vx::Object& counter =
      widget(world, "ShipCounter", screen, {{0.5f, 1}, {0.5f, 1}, {0, -190}, {1000, 470}});
  // On its side a half of a screen of 16:9 is 960 wide: the counter and its buttons narrow to it.
  placedBy(counter, {{0.5f, 1}, {0.5f, 1}, {0, -190}, {1000, 470}},
           {{0.75f, 1}, {0.5f, 1}, {0, -50}, {900, 470}});
  backdrop(counter, vx::Color::fromBytes(6, 10, 28, 200));
  vx::Object& name =
      widget(world, "ShipName", counter, {{0.5f, 0}, {0.5f, 0}, {0, 20}, {960, 100}});
  label(name, "", 76, kWhite);
  name.add<ShownShipLabel>().selection = selection;

  vx::Object& tag =
      widget(world, "PriceTag", counter, {{0.5f, 0}, {0.5f, 0}, {0, 130}, {560, 110}});
  backdrop(tag, kTagColour);
  selection.priceText = childText(world, "priceText", tag, "Free", 60, kStarColour);

  selection.BuyButton =
      textButton(world, "BuyButton", counter, {{0.5f, 0}, {1, 0}, {-20, 280}, {460, 160}}, "BUY",
                 64, kBuyColour);
  placedBy(selection.BuyButton->object(), {{0.5f, 0}, {1, 0}, {-20, 280}, {460, 160}},
           {{0.5f, 0}, {1, 0}, {-15, 280}, {420, 160}});
  selection.BuyButton->bind(selection, "Buy");
  selection.btn =
      textButton(world, "SelectButton", counter, {{0.5f, 0}, {0, 0}, {20, 280}, {460, 160}},
                 "SELECT", 64, kChooseColour);
  placedBy(selection.btn->object(), {{0.5f, 0}, {0, 0}, {20, 280}, {460, 160}},
           {{0.5f, 0}, {0, 0}, {15, 280}, {420, 160}});
  bindIfOffered(*selection.btn, menu, "CurrentMenu", {std::int32_t{0}});

  if (vx::Object* ship = world.findWithTag("Player")) {
    auto& choice = ship->add<ShipModelChoice>();
    for (vx::Object* model : stage.children()) choice.models.emplace_back(model);
  }
}

// --- The upgrades screen ---

struct Row {
  const char* name;
  const char* title;
  const char* hint;
  // Paints both the stripe at the row's left edge and its level bar.
  vx::Color colour;
};

// In the order of the ship's upgrade widgets.
const Row kRows[] = {
    {"LaserRow", "LASER COOLING", "Less heat with every shot", vx::Color::fromBytes(40, 200, 255)},
    {"HyperRow", "HYPER VELOCITY", "Races and fires for longer",
     vx::Color::fromBytes(255, 200, 60)},
    {"MagnetRow", "MAGNET", "Pulls stars in for longer", vx::Color::fromBytes(80, 170, 255)},
    {"DarkMatterRow", "DARK MATTER", "Slows the galaxy for longer",
     vx::Color::fromBytes(170, 90, 255)},
    {"ShieldRow", "SHIELD", "Guards the hull for longer", vx::Color::fromBytes(90, 230, 200)},
};

// Upright the screen is one column, under the menu's bar of counts and the player's picture,
// which stay on top of every screen.
constexpr float kTitleTop = 280;
// The tops are measured down the 1920 high column. The last row starts at 500 + 4 * (172 + 14) =
// 1244 and ends at 1416, which leaves 24 before the store at 1440; a sixth row or a taller one
// would run into the tiles.
constexpr float kRowsTop = 500;
constexpr float kRowHeight = 172;
constexpr float kRowGap = 14;
constexpr float kStoreTop = 1440;

// On its side the screen fills the turned one, only 1080 high (less a home indicator's strip),
// in two halves of its width: the five rows in the right half below the counters, and the
// title, the stars owned, the store and CLOSE in the left half below the player's picture. Both
// leave room for the counters and the picture to step down under a banner at the top. The rows
// and the store's buttons are as tall as a thumb needs on a phone of 16:9 (128 reference
// pixels), the hints as large as the smallest words a phone on its side should show.
constexpr float kSideRowsTop = 210;
constexpr float kSideRowHeight = 140;
constexpr float kSideRowGap = 6;
constexpr float kSideTitleTop = 330;
constexpr float kSideOwnedTop = 455;
constexpr float kSideStoreTop = 565;
constexpr float kSideCloseTop = 860;
constexpr float kThumbButton = 128;
// Either way up the screen is 1080 reference pixels across its short side, so the rows' hints
// are one size: as large as the smallest words a phone of 16:9 should show.
constexpr int kHintSize = 32;

// Stands at `upright` on a screen upright and at `onItsSide` on one on its side.
void turns(vx::Object& made, const Place& upright, const Place& onItsSide) {
  placedBy(made, {upright.anchor, upright.pivot, upright.offset, upright.size},
           {onItsSide.anchor, onItsSide.pivot, onItsSide.offset, onItsSide.size});
}

vx::Object& turnedWidget(vx::World& world, const char* name, vx::Object& parent,
                         const Place& upright, const Place& onItsSide) {
  vx::Object& made = widget(world, name, parent, upright);
  turns(made, upright, onItsSide);
  return made;
}

void buildUpgradeRow(vx::World& world, vx::Object& parent, std::size_t item, Player* ship) {
  const Row& row = kRows[item];
  const auto index = static_cast<float>(item);
  const float top = kRowsTop + index * (kRowHeight + kRowGap);
  const float sideTop = kSideRowsTop + index * (kSideRowHeight + kSideRowGap);
  vx::Object& panel =
      turnedWidget(world, row.name, parent, {{0.5f, 0}, {0.5f, 0}, {0, top}, {1020, kRowHeight}},
                   {{0.75f, 0}, {0.5f, 0}, {0, sideTop}, {920, kSideRowHeight}});
  backdrop(panel, kRowColour);
  vx::Object& stripe =
      turnedWidget(world, "Stripe", panel, {{0, 0.5f}, {0, 0.5f}, {0, 0}, {14, 140}},
                   {{0, 0.5f}, {0, 0.5f}, {0, 0}, {14, 116}});
  backdrop(stripe, row.colour);
  vx::Object& heading = turnedWidget(world, "Name", panel, {{0, 0}, {0, 0}, {40, 12}, {600, 56}},
                                     {{0, 0}, {0, 0}, {40, 6}, {560, 50}});
  label(heading, row.title, 42, kWhite).alignment = vx::TextAlign::MiddleLeft;
  vx::Object& hint = turnedWidget(world, "Hint", panel, {{0, 0}, {0, 0}, {40, 66}, {600, 36}},
                                  {{0, 0}, {0, 0}, {40, 56}, {600, 38}});
  vx::Text& hintText = label(hint, row.hint, kHintSize, kHintColour);
  hintText.alignment = vx::TextAlign::MiddleLeft;
  hintText.bold = false;

  vx::Object& barObject =
      turnedWidget(world, "Level", panel, {{0, 0}, {0, 0}, {40, 116}, {360, 36}},
                   {{0, 0}, {0, 0}, {40, 102}, {340, 28}});
  auto& bar = barObject.add<vx::Image>();
  bar.color = row.colour;
  bar.fill = vx::Image::Fill::Horizontal;
  bar.fillAmount = 0;
  vx::Object& priceObject =
      turnedWidget(world, "Price", panel, {{0, 0}, {0, 0}, {424, 106}, {330, 56}},
                   {{0, 0}, {0, 0}, {410, 94}, {260, 44}});
  vx::Text& price = label(priceObject, "500", 38, kStarColour);
  price.alignment = vx::TextAlign::MiddleLeft;

  const Place buyUpright{{1, 0.5f}, {1, 0.5f}, {-22, 0}, {220, 130}};
  vx::Button& buy = textButton(world, "Upgrade", panel, buyUpright, "BUY", 52, kBuyColour);
  turns(buy.object(), buyUpright, {{1, 0.5f}, {1, 0.5f}, {-6, 0}, {220, kThumbButton}});
  if (!ship) return;
  ship->UpgradeImages.emplace_back(bar);
  ship->Price.emplace_back(price);
  ship->UpgradeButtons.emplace_back(buy);
  // Row 0 is the laser's cooling; rows 1 to 4 the durations the ship numbers the same way.
  if (item == 0) {
    buy.bind(*ship, "UpgradeCoolDown");
  } else {
    buy.bind(*ship, "multipleUpgrades", {static_cast<std::int32_t>(item)});
  }
}

// A tile of the store: what it sells, how many are owned, and a button that pays 200 stars.
// Upright the two tiles stand under the rows at `across` of the screen's width; on its side
// under the stars owned, `sideAcross` from the left half's middle.
vx::Text& buildStoreTile(vx::World& world, vx::Object& parent, const char* name,
                         const char* heading, vx::Color colour, float across, float sideAcross,
                         UIManager* ui, const char* operation) {
  vx::Object& tile =
      turnedWidget(world, name, parent, {{across, 0}, {0.5f, 0}, {0, kStoreTop}, {496, 270}},
                   {{0.25f, 0}, {0.5f, 0}, {sideAcross, kSideStoreTop}, {440, 270}});
  backdrop(tile, kRowColour);
  vx::Object& caption =
      turnedWidget(world, "Name", tile, {{0.5f, 0}, {0.5f, 0}, {0, 12}, {470, 50}},
                   {{0.5f, 0}, {0.5f, 0}, {0, 12}, {420, 50}});
  label(caption, heading, 36, colour);
  vx::Object& owned = turnedWidget(world, "Owned", tile, {{0.5f, 0}, {0.5f, 0}, {0, 62}, {470, 60}},
                                   {{0.5f, 0}, {0.5f, 0}, {0, 62}, {420, 60}});
  vx::Text& count = label(owned, "x 0", 50, kWhite);
  const Place buyUpright{{0.5f, 1}, {0.5f, 1}, {0, -12}, {430, kThumbButton}};
  vx::Button& buy = textButton(world, "Buy", tile, buyUpright, "BUY FOR 200", 44, kBuyColour);
  turns(buy.object(), buyUpright, {{0.5f, 1}, {0.5f, 1}, {0, -12}, {400, kThumbButton}});
  if (ui) buy.bind(*ui, operation);
  return count;
}

void buildUpgradesScreen(vx::World& world, UIManager* ui, Player* ship, MenuHandler* menu) {
  vx::Object* canvas = world.find("Canvas1");
  vx::Object& screen = world.create("Upgradestransform", canvas);
  screen.add<vx::UiRect>().stretch = true;
  backdrop(screen, kScreenColour);
  const Place columnUpright{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 1920}};
  vx::Object& column = widget(world, "UpgradesColumn", screen, columnUpright);
  placedBy(column, {columnUpright.anchor, columnUpright.pivot, {}, columnUpright.size},
           {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}, true});
  vx::Object& heading =
      turnedWidget(world, "Title", column, {{0.5f, 0}, {0.5f, 0}, {0, kTitleTop}, {1000, 120}},
                   {{0.25f, 0}, {0.5f, 0}, {0, kSideTitleTop}, {900, 120}});
  label(heading, "UPGRADES", 96, kTitleColour);
  const Place ownedUpright{{0.5f, 0}, {0.5f, 0}, {0, kTitleTop + 124}, {480, 84}};
  turns(starsOwned(world, column, kTitleTop + 124), ownedUpright,
        {{0.25f, 0}, {0.5f, 0}, {0, kSideOwnedTop}, {480, 84}});

  for (std::size_t item = 0; item < std::size(kRows); ++item)
    buildUpgradeRow(world, column, item, ship);

  vx::Text& kryptonites = buildStoreTile(world, column, "KryptoniteTile", "2 KRYPTONITES",
                                         kKryptoniteColour, 0.265f, -232, ui, "BuyKryptonite");
  vx::Text& bombs = buildStoreTile(world, column, "BombTile", "KABOOM BOMB",
                                   vx::Color::fromBytes(255, 120, 70), 0.735f, 232, ui, "BuyBomb");

  const Place closeUpright{{0.5f, 1}, {0.5f, 1}, {0, -60}, {560, 140}};
  vx::Button& close =
      textButton(world, "CloseButton", column, closeUpright, "CLOSE", 56, kCloseColour);
  turns(close.object(), closeUpright,
        {{0.25f, 0}, {0.5f, 0}, {0, kSideCloseTop}, {560, kThumbButton + 2}});
  if (ui) {
    close.bind(*ui, "UpgradesButtonSelected", {false});
    ui->kaboomTxt = {kryptonites, bombs};
    ui->Upgradestransform = screen;
  }
  if (menu) menu->UpgradesTransfrom = screen;
  screen.setActive(false);
}

// Gives null when no object has the name, and also when the first one found lacks the component,
// so callers must cope with either. The walk over all objects is tried only when find returns
// nothing.
MenuHandler* menuHandler(vx::World& world) {
  if (vx::Object* handler = world.find("MenuHandler")) return handler->get<MenuHandler>();
  for (vx::Object* object : world.objects()) {
    if (object->name() == "MenuHandler") return object->get<MenuHandler>();
  }
  return nullptr;
}

}  // namespace

// Call it once, after the menu, the UI manager and the ship have been created. They are looked up
// only here and during building, so one added later is not wired up, and a second call would build
// a second showcase and add five more rows to the ship's lists.
void buildShop(vx::World& world) {
  MenuHandler* menu = menuHandler(world);
  vx::Object* manager = world.findWithTag("ManagerUI");
  UIManager* ui = manager ? manager->get<UIManager>() : nullptr;
  vx::Object* shipObject = world.findWithTag("Player");
  Player* ship = shipObject ? shipObject->get<Player>() : nullptr;
  buildHangar(world, menu);
  buildUpgradesScreen(world, ui, ship, menu);
}

}  // namespace game
