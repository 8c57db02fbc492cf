// The first game's lessons: steering and stars, firing a missile and holding the laser, the
// first kill, and the closing words.
#include "interface/ui_manager.h"

namespace game {

void UIManager::RocketForFirstGame() {}
void UIManager::tutorialMissileAdded() {}
void UIManager::tutorialMissileFired() {}
void UIManager::drawTutorialEventLine(vx::Overlay&) {}
void UIManager::drawFirstGameInstructions(vx::Overlay&) {}
void UIManager::drawTutorialLabels(vx::Overlay&) {}
void UIManager::FirstGameInsFalse() {}
void UIManager::FirstKillFalse() {}
void UIManager::ReadyToGoTextFalse() {}
void UIManager::Borders() {}

void UIManager::describeTutorial(vx::TypeBuilder<UIManager>&) {}

}  // namespace game
