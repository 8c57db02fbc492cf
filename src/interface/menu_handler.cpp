#include "interface/menu_handler.h"

namespace game {

void MenuHandler::ShowScreen(std::int32_t) {}
void MenuHandler::CurrentMenu(std::int32_t) {}
void MenuHandler::PlayButton() {}
void MenuHandler::GameStart() {}
void MenuHandler::SpaceShipSelectMenu() {}
void MenuHandler::UpgradeTFM() {}

void MenuHandler::describe(vx::TypeBuilder<MenuHandler>& t) { t.name("MenuHandler"); }

}  // namespace game
