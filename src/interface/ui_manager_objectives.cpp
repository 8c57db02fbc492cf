// The galaxies' objectives: counting the run's events toward them, sending the boss when all
// three are met, clearing a galaxy, and the final galaxy's end.
#include "interface/ui_manager.h"

namespace game {

void UIManager::countObjective(Counted) {}
void UIManager::unlockPassedGalaxies() {}
void UIManager::Player_Progress() {}
void UIManager::ClearLevel() {}
void UIManager::LevelClearedFalse() {}
void UIManager::CheckForFinalLevel() {}
void UIManager::drawLevelCleared(vx::Overlay&) {}

void UIManager::describeObjectives(vx::TypeBuilder<UIManager>&) {}

}  // namespace game
