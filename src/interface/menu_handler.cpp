// The main menu's screens and the way between the menu and the run.
#include "interface/menu_handler.h"

#include "core/peer_components.h"
#include "core/player.h"
#include "interface/character_selection.h"
#include "interface/progress_keys.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {

constexpr const char* kLoaderScene = "CheckScene";
constexpr std::int32_t kShipSelection = 5;

void show(const vx::Ref<vx::Object>& object, bool shown) {
  if (object) object->setActive(shown);
}

// The ship selection may sit on a screen that is still hidden, so inactive objects count.
CharacterSelection* shipSelection(const vx::World& world) {
  for (vx::Object* object : world.objects()) {
    if (auto* selection = object->get<CharacterSelection>()) return selection;
  }
  return nullptr;
}

}  // namespace

void MenuHandler::start() {
  vx::SettingsStore& store = world().settings();
  const std::int32_t request = read(store, keys::MenuKey);
  show(FbImage, true);
  if (request == kRestartRun) {
    const std::int32_t level = read(store, keys::Level_Handler);
    PlayButton();
    if (vx::Object* manager = world().findWithTag("ManagerUI")) {
      if (auto* ui = manager->get<UIManager>()) ui->PlayButton(level);
    }
  } else {
    CurrentMenu(request);
    show(PlayerCanvas, false);
  }
  // The request is for this load only: a start after the application ends opens the main menu,
  // unless the key was written again since.
  if (store.hasKey(keys::MenuKey.name)) store.deleteKey(keys::MenuKey.name);
}

void MenuHandler::ShowScreen(std::int32_t screen) {
  write(world().settings(), keys::MenuKey, screen);
  world().scenes().load(kLoaderScene);
}

void MenuHandler::CurrentMenu(std::int32_t Number) {
  show(ScorePanel, true);
  hideScreensFrom(1);
  if (Number >= 0 && static_cast<std::size_t>(Number) < Menu.size())
    show(Menu[static_cast<std::size_t>(Number)], true);
  switchCameraController(true);
}

void MenuHandler::PlayButton() {
  show(FbImage, false);
  show(Health, true);
  // The main menu goes too: the run's panels lie under the menu canvas, and the control choice
  // must be seen and pressed.
  hideScreensFrom(0);
  show(PlayerCanvas, true);
  show(ControlSelect, true);
}

void MenuHandler::GameStart() { hideScreensFrom(0); }

void MenuHandler::SpaceShipSelectMenu() {
  CurrentMenu(kShipSelection);
  switchCameraController(false);
  if (!Menu.empty()) show(Menu.front(), false);
  if (CharacterSelection* selection = shipSelection(world())) selection->CheckPrices();
  if (vx::Object* ship = world().findWithTag("Player")) {
    if (auto* player = ship->get<Player>()) player->GetFireOff();
  }
}

void MenuHandler::UpgradeTFM() { show(UpgradesTransfrom, false); }

void MenuHandler::hideScreensFrom(std::size_t first) {
  for (std::size_t i = first; i < Menu.size(); ++i) show(Menu[i], false);
}

// The camera's controller belongs to the touch controls; a scene without it simply has none.
void MenuHandler::switchCameraController(bool on) {
  vx::Object* camera = world().findWithTag("MainCamera");
  if (!camera) return;
  if (vx::Component* controller = peers::named(*camera, "CamerControllingScript"))
    controller->setEnabled(on);
}

void MenuHandler::describe(vx::TypeBuilder<MenuHandler>& t) {
  t.name("MenuHandler")
      .field("Menu", &MenuHandler::Menu)
      .field("PlayerCanvas", &MenuHandler::PlayerCanvas)
      .field("ControlSelect", &MenuHandler::ControlSelect)
      .field("ScorePanel", &MenuHandler::ScorePanel)
      .field("UpgradesTransfrom", &MenuHandler::UpgradesTransfrom)
      .field("FbImage", &MenuHandler::FbImage)
      .field("Health", &MenuHandler::Health)
      .op("ShowScreen", &MenuHandler::ShowScreen)
      .op("CurrentMenu", &MenuHandler::CurrentMenu)
      .op("PlayButton", &MenuHandler::PlayButton)
      .op("GameStart", &MenuHandler::GameStart)
      .op("SpaceShipSelectMenu", &MenuHandler::SpaceShipSelectMenu)
      .op("UpgradeTFM", &MenuHandler::UpgradeTFM);
}

}  // namespace game
