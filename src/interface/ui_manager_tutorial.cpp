// The first game's lessons: steering and stars, firing a missile and holding the laser, the
// first kill, and the closing words.
#include "interface/ui_manager.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/player.h"
#include "interface/manager_extension.h"
#include "interface/start_fire.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
// The pointers of InstructionArrows and the steering hints of MoveTutorial, by index.
constexpr std::size_t kStarsPointer = 0;
constexpr std::size_t kDestructionPointer = 1;
constexpr std::size_t kMissilePointer = 2;
constexpr std::size_t kLaserPointer = 3;
constexpr std::size_t kButtonsHint = 1;

constexpr float kSteeredAway = 30;   // units from the centre that count as having steered
constexpr float kNearTheEdge = 149;  // the track ends at 150
constexpr std::int32_t kLessonWithoutBanner = 41;
constexpr std::int32_t kLessonAtMissiles = 2;
constexpr std::int32_t kLaserShotsInLesson = 4;
constexpr float kAimingTime = 0.1f;  // slow motion while the player looks for the missile button
constexpr float kLaserTime = 0.5f;

// An index past the end or an empty slot is skipped, so a scene set up with fewer arrows or hints
// still runs the lessons.
void show(const std::vector<vx::Ref<vx::Object>>& objects, std::size_t index, bool visible) {
  if (index < objects.size() && objects[index]) objects[index]->setActive(visible);
}

// Speaks through the ManagerExtension on the same object, and does nothing when the manager
// carries none.
void banner(vx::Object& manager, std::string text) {
  if (auto* messages = manager.get<ManagerExtension>())
    messages->startRoutine(messages->TextRefresher(std::move(text)));
}
}  // namespace

void UIManager::RocketForFirstGame() {
  // Only the laser lesson counts shots: the one that follows the lesson's missile.
  if (!FirstGameIns || !hasFired) return;
  // Shots 1, 2 and 3 keep the laser lesson going. The fourth ends it through FirstGameInsFalse,
  // which clears both flags tested above, so later shots are not counted.
  FirstRocketCounter += 1;
  if (FirstRocketCounter >= kLaserShotsInLesson) FirstGameInsFalse();
}

// Opens the missile lesson when Missile is exactly 2. ShootMissileText is a latch shared with
// drawFirstGameInstructions: whichever of the two gets there first sets it to 1, and the other
// then leaves the lesson alone.
void UIManager::tutorialMissileAdded() {
  if (Missile != kLessonAtMissiles || ShootMissileText != 0) return;
  banner(object(), "2 Stars = 1 Missele ");
  FirstGameIns = true;
  ShootMissileText = 1;
}

void UIManager::tutorialMissileFired() {
  if (firstGame) {
    if (Player* player = ship()) player->isInSlowDown = false;
  }
  // Moves drawTutorialEventLine from its missile half to its laser half. The normal speed set
  // below lasts until that draw slows time to kLaserTime.
  hasFired = true;
  if (FirstGameIns) world().time().timeScale = 1;
}

// Draws from flags that other methods set: FirstGameIns opens the lesson, hasFired picks its half,
// and FirstKill is looked at only while no lesson is on. The laser half sets its slow motion again
// at each draw, so restoring timeScale holds only once FirstGameIns is cleared.
void UIManager::drawTutorialEventLine(vx::Overlay& overlay) {
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  if (FirstGameIns) {
    InsWellDone = false;
    Player* player = ship();
    if (!hasFired) {
      show(InstructionArrows, kStarsPointer, false);
      show(InstructionArrows, kMissilePointer, true);
      show(MoveTutorial, kButtonsHint, false);
      overlay.label({W / 2, H / 5, W / 2, H / 10}, "Missile Fire !!", KillStyle, kRunWords);
      if (player) player->Animate(0);
      StartFire* lesson = gameController ? gameController->get<StartFire>() : nullptr;
      if (lesson) {
        lesson->setEnabled(true);
        // Time slows to a tenth only once StartFire reports Released; until then the speed is left
        // as it was.
        if (lesson->Released) world().time().timeScale = kAimingTime;
      }
    } else {
      if (player) player->isInSlowDown = true;
      show(InstructionArrows, kLaserPointer, true);
      show(InstructionArrows, kMissilePointer, false);
      overlay.label({W / 2, H / 5, W / 2, H / 10}, "Hold Laser !!", KillStyle, kRunWords);
      world().time().timeScale = kLaserTime;
    }
  } else if (FirstKill) {
    overlay.label({W / 2, H / 4.25f, W / 3, H / 18}, "Destruction !!", KillStyle, kRunWords);
    show(InstructionArrows, kDestructionPointer, true);
    // FirstKillFalse clears FirstKill, which is what takes this label down.
    invoke("FirstKillFalse", 2.0f);
  }
}

void UIManager::drawFirstGameInstructions(vx::Overlay& overlay) {
  if (!InsWellDone) return;
  const float x = myPlayer ? myPlayer->transform().position().x : 0.0f;
  // Without a player x is 0 and this step stays closed. At x = -35 with no score the distance is
  // 35, over 30, so the hints give way to the stars pointer. The first change of score ends the
  // label.
  if (score == 0 && std::fabs(x) > kSteeredAway) {
    for (const vx::Ref<vx::Object>& hint : MoveTutorial) {
      if (hint) hint->setActive(false);
    }
    show(InstructionArrows, kStarsPointer, true);
    const auto W = static_cast<float>(world().input().screenWidth);
    const auto H = static_cast<float>(world().input().screenHeight);
    overlay.label({W / 2, H / 5, W / 2, H / 10}, "Collect Stars !!", KillStyle, kRunWords);
  }
  // A player who never holds two missiles at once still gets the lesson, without its banner.
  if (score > kLessonWithoutBanner && ShootMissileText == 0) {
    // A score of 41 still waits; 42 starts the lesson.
    FirstGameIns = true;
    ShootMissileText = 1;
    show(InstructionArrows, kStarsPointer, false);
    // Closes this method to further draws, and with it the edge labels of drawTutorialLabels.
    InsWellDone = false;
  }
}

void UIManager::drawTutorialLabels(vx::Overlay& overlay) {
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  if (firstGame && InsWellDone) {
    const float x = myPlayer ? myPlayer->transform().position().x : 0.0f;
    // Both tests are strict: 149.5 reads as the right edge, -149.5 as the left, and 149 as
    // neither.
    const char* edge = x > kNearTheEdge    ? "Right Bound"
                       : x < -kNearTheEdge ? "Left Bound"
                                           : nullptr;
    if (edge) {
      overlay.label({W / 4, H / 5, W / 10, H / 20}, edge, KillStyle, kRunWords);
      InsBorders = true;
      // The else branch clears InsBorders when the ship moves away, but it is not reached once
      // firstGame or InsWellDone goes false. The delayed call clears the flag then too.
      invoke("Borders", 1.0f);
    } else {
      InsBorders = false;
    }
  }
  if (ReadyToGo) {
    overlay.label({W / 2, H / 4.5f, W / 2, H / 10}, "You're Ready! ", KillStyle, kRunWords);
    invoke("ReadyToGoTextFalse", 4.0f);
  }
}

// The flags go down together with the slow motion, because a draw that still found FirstGameIns
// set would slow the game again.
void UIManager::FirstGameInsFalse() {
  if (Player* player = ship()) player->isInSlowDown = false;
  world().time().timeScale = 1;
  show(InstructionArrows, kLaserPointer, false);
  hasFired = false;
  FirstGameIns = false;
}

// Hands over from the lessons to the closing words: ReadyToGo makes drawTutorialLabels show them
// and schedule ReadyToGoTextFalse, while the cleared flags stop the lesson and edge labels.
void UIManager::FirstKillFalse() {
  world().time().timeScale = 1;
  FirstKill = false;
  FirstGameIns = false;
  firstGame = false;
  ReadyToGo = true;
  for (const vx::Ref<vx::Object>& arrow : InstructionArrows) {
    if (arrow) arrow->setActive(false);
  }
}

void UIManager::ReadyToGoTextFalse() {
  ReadyToGo = false;
  firstGame = false;
  banner(object(), "Power-Ups are Smooky !!");
}

void UIManager::Borders() { InsBorders = false; }

// FirstKillFalse, ReadyToGoTextFalse and Borders are also passed to invoke as strings above, so a
// rename has to change both places.
void UIManager::describeTutorial(vx::TypeBuilder<UIManager>& t) {
  t.field("InsWellDone", &UIManager::InsWellDone)
      .field("FirstGameIns", &UIManager::FirstGameIns)
      .field("ShootMissileText", &UIManager::ShootMissileText)
      .field("hasFired", &UIManager::hasFired)
      .field("FirstRocketCounter", &UIManager::FirstRocketCounter)
      .field("ReadyToGo", &UIManager::ReadyToGo)
      .field("InsBorders", &UIManager::InsBorders)
      .op("FirstGameInsFalse", &UIManager::FirstGameInsFalse)
      .op("FirstKillFalse", &UIManager::FirstKillFalse)
      .op("ReadyToGoTextFalse", &UIManager::ReadyToGoTextFalse)
      .op("Borders", &UIManager::Borders);
}

}  // namespace game
