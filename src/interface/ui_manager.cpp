// Placeholder bodies until the interface manager lands.
#include "interface/ui_manager.h"

namespace game {

void UIManager::UpdateScore(std::int32_t) {}
void UIManager::CloseCall() {}
void UIManager::updateKillScore(std::int32_t, bool) {}
void UIManager::DarkMatter() {}
void UIManager::HyperText() {}
void UIManager::MagnetTextCall() {}
void UIManager::ShieldTextCall() {}
void UIManager::livesCount(std::int32_t) {}
void UIManager::StartKaboomText() {}
void UIManager::NoMissileText() {}
void UIManager::NoRocketText() {}
void UIManager::BejhoIsInfoKoTutorialKLiye() {}
void UIManager::RocketForFirstGame() {}
void UIManager::MissilePannelOff() {}
void UIManager::SaveMaxScore(std::int32_t) {}
void UIManager::SaveSoldMaxScore(std::int32_t) {}
void UIManager::AddMissile() {}
void UIManager::StoringHighScore(std::int32_t) {}
void UIManager::highestKills(std::int32_t) {}
void UIManager::KillCounts(std::int32_t) {}
vx::Routine UIManager::TimeCounters(float) { co_return; }
void UIManager::ManageScoresSection() {}
void UIManager::StarTextFalse() {}
void UIManager::CloseCallFalse() {}
void UIManager::NoMissileTextFalse() {}
void UIManager::NoRocketFalse() {}
void UIManager::MaxAmmoFalse() {}
void UIManager::NewHighScoreFalse() {}
void UIManager::highKillsFalse() {}
void UIManager::killscoreNull() {}
void UIManager::maxAmmodeactive() {}
void UIManager::start() {}
void UIManager::lateUpdate() {}
void UIManager::onOverlay(vx::Overlay&) {}

void UIManager::describe(vx::TypeBuilder<UIManager>& t) {
  t.name("UIManager")
      .field("canMove", &UIManager::canMove)
      .field("Missile", &UIManager::Missile)
      .field("score", &UIManager::score);
}

}  // namespace game
