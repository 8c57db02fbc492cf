// The galaxies' objectives: counting the run's events toward them, sending the boss when all
// three are met, clearing a galaxy, and the final galaxy's end.
#include <array>
#include <string>

#include "core/game_controller.h"
#include "core/player.h"
#include "interface/galaxies.h"
#include "interface/manager_extension.h"
#include "interface/menu_handler.h"
#include "interface/ui_manager.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/sound.h"
#include "platform/type_info.h"
#include "platform/world.h"

namespace game {

namespace {

constexpr float kLevelClearedLabelsSeconds = 1.75f;
constexpr std::int32_t kFinalScreen = 7;
constexpr std::int32_t kShopIntroGalaxy = 0;
constexpr const char* kBossBanner = "Boss Arrived !!";
constexpr const char* kBossPreparation = "BossBejhnayKiTayari";

std::int32_t& stateOf(UIManager& ui, std::size_t objective) {
  const std::array<std::int32_t*, 3> states{&ui.FirstObjective, &ui.SecondObjective,
                                            &ui.ThirdObjective};
  return *states[objective];
}

std::int32_t* counterOf(UIManager& ui, galaxies::Measure measure) {
  switch (measure) {
    case galaxies::Measure::XCounter:
      return &ui.XCounter;
    case galaxies::Measure::yCounter:
      return &ui.yCounter;
    case galaxies::Measure::zCounter:
      return &ui.zCounter;
    default:
      return nullptr;
  }
}

// Whether the event meets the open objective; counted objectives count the event first.
bool meets(UIManager& ui, const galaxies::Objective& objective) {
  if (std::int32_t* counter = counterOf(ui, objective.measure)) {
    *counter += 1;
    return *counter >= objective.target;
  }
  switch (objective.measure) {
    case galaxies::Measure::Stars:
      return ui.score >= objective.target;
    case galaxies::Measure::Destruction:
      return ui.DistanceOfShoot >= objective.target;
    default:
      // The record objectives are tested only at the run's first raise of the record.
      return true;
  }
}

// In the first galaxy the destruction score is looked at only once the player has learnt to
// destroy five asteroids or planets; the kill that completes those tests it straight away.
bool waitsForSecond(std::int32_t galaxy, std::size_t objective, const UIManager& ui) {
  return galaxy == 0 && objective == 2 && ui.SecondObjective == galaxy;
}

// Tests the galaxy's open objectives that `event` advances, First to Third. One event may feed
// several objectives (galaxy 6's and 7's kabooms count on two lines at once).
void advance(UIManager& ui, galaxies::Event event, std::int32_t galaxy) {
  if (!galaxies::isGalaxy(galaxy)) return;
  const auto& objectives = galaxies::galaxy(galaxy).objectives;
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    const galaxies::Objective& objective = objectives[i];
    std::int32_t& state = stateOf(ui, i);
    if (objective.event != event || state != galaxy || waitsForSecond(galaxy, i, ui)) continue;
    if (!meets(ui, objective)) continue;
    state = galaxy + 1;
    // The last galaxy ends with the final screen, not a boss (CheckForFinalLevel).
    if (galaxy != galaxies::kLast) ui.Player_Progress();
  }
}

void show(const vx::Ref<vx::Object>& object, bool visible) {
  if (object) object->setActive(visible);
}

vx::AudioSource* music(const vx::Ref<vx::Object>& holder) {
  return holder ? holder->get<vx::AudioSource>() : nullptr;
}

// The menu's handler may sit on a hidden screen, so every object is searched.
MenuHandler* menu(const vx::World& world) {
  for (vx::Object* object : world.objects()) {
    if (auto* handler = object->get<MenuHandler>()) return handler;
  }
  return nullptr;
}

GameController* spawner(const UIManager& ui) {
  vx::Object* holder = ui.gameController.get();
  if (!holder) holder = ui.world().findWithTag("GameController");
  return holder ? holder->get<GameController>() : nullptr;
}

// The spawner's preparation is started by its registered name, so a spawner without it simply
// sends no boss.
void sendBoss(GameController& controller) {
  if (const vx::OperationInfo* prepare = controller.typeInfo().operation(kBossPreparation, 1)) {
    const std::array<vx::Value, 1> fromTheStart{std::int32_t{0}};
    vx::Invocation made = prepare->call(controller, fromTheStart);
    if (prepare->makesRoutine) controller.startRoutine(std::move(made.routine), kBossPreparation);
  }
  controller.bossBejhDiya = true;
}

}  // namespace

void UIManager::countObjective(Counted event) { advance(*this, event, Level_Handler); }

void UIManager::DroidShipDestroyed(std::int32_t galaxy) {
  advance(*this, galaxies::Event::DroidShip, galaxy);
}

void UIManager::unlockPassedGalaxies() {
  Passed_Levels = read(world().settings(), keys::Passed_Levels);
  if (ShopButton) ShopButton->interactable = Passed_Levels > 0;
  // The list holds one button per galaxy, galaxy 0 first. Locking from position "Passed_Levels"
  // on would lock the very galaxy to clear next (galaxy 0 on a fresh start), so that one stays
  // open and every galaxy after it is locked.
  for (std::size_t i = 0; i < Level_Buttons.size(); ++i) {
    if (Level_Buttons[i])
      Level_Buttons[i]->interactable = static_cast<std::int32_t>(i) <= Passed_Levels;
  }
}

void UIManager::Player_Progress() {
  // Each state is the galaxy's index or one more, so the sum is three times the First state
  // only when all three have been met.
  const bool allMet = FirstObjective + SecondObjective + ThirdObjective == 3 * FirstObjective;
  if (!allMet || Passed_Levels >= FirstObjective) return;
  if (auto* extension = object().get<ManagerExtension>()) {
    extension->startRoutine(extension->TextRefresher(kBossBanner), "TextRefresher");
  }
  if (GameController* controller = spawner(*this)) sendBoss(*controller);
}

void UIManager::ClearLevel() {
  LevelCleared = true;
  ClearedTransElabled = true;
  SaveMaxScore(score);
  Passed_Levels = FirstObjective;
  write(world().settings(), keys::Passed_Levels, Passed_Levels);
  if (myPlayer) {
    if (auto* hull = myPlayer->get<vx::Collider>()) hull->setEnabled(false);
  }
  if (vx::AudioSource* gameMusic = music(GoogleAndAudio)) gameMusic->setEnabled(false);
  invoke("LevelClearedFalse", kLevelClearedLabelsSeconds);
}

void UIManager::LevelClearedFalse() {
  LevelCleared = false;
  show(LevelClearedTrans, true);
  if (vx::AudioSource* menuMusic = music(Canvas1)) {
    menuMusic->setEnabled(true);
    if (!menuMusic->isPlaying()) menuMusic->play();
  }
}

void UIManager::CheckForFinalLevel() {
  const std::int32_t ended = galaxies::kLast + 1;
  if (FinalScreenShown || FirstObjective != ended || SecondObjective != ended ||
      ThirdObjective != ended)
    return;
  // Once is enough: the screen stays up, and flushing the store every frame after would only
  // wear the disk.
  FinalScreenShown = true;
  world().settings().flush();
  if (MenuHandler* handler = menu(world())) handler->CurrentMenu(kFinalScreen);
}

void UIManager::drawLevelCleared(vx::Overlay& overlay) {
  if (!LevelCleared) return;
  const auto W = static_cast<float>(world().input().screenWidth);
  const auto H = static_cast<float>(world().input().screenHeight);
  // Both labels keep their height, width and rows, centred across the screen.
  const float left = (W - W / 2.2f) / 2;
  overlay.label({left, H / 4, W / 2.2f, H / 15}, "Level Cleared.", KillStyle);
  overlay.label({left, H / 2.25f, W / 2.2f, H / 15}, "Next Level Unlocked.", KillStyle);
  const std::array<std::int32_t, 3> figures{score, DistanceOfShoot, lives};
  for (std::size_t i = 0; i < figures.size() && i < LevelClearText.size(); ++i) {
    if (LevelClearText[i]) LevelClearText[i]->text = " : " + std::to_string(figures[i]);
  }
  if (Level_Handler == kShopIntroGalaxy) show(GameShopIntro, true);
}

void UIManager::describeObjectives(vx::TypeBuilder<UIManager>& t) {
  t.field("FirstObjective", &UIManager::FirstObjective)
      .field("SecondObjective", &UIManager::SecondObjective)
      .field("ThirdObjective", &UIManager::ThirdObjective)
      .field("XCounter", &UIManager::XCounter)
      .field("yCounter", &UIManager::yCounter)
      .field("zCounter", &UIManager::zCounter)
      .field("Passed_Levels", &UIManager::Passed_Levels)
      .field("LevelCleared", &UIManager::LevelCleared)
      .field("ShopButton", &UIManager::ShopButton)
      .field("Level_Buttons", &UIManager::Level_Buttons)
      .field("LevelName", &UIManager::LevelName)
      .field("LevelClearedTrans", &UIManager::LevelClearedTrans)
      .field("GameShopIntro", &UIManager::GameShopIntro)
      .field("LevelClearText", &UIManager::LevelClearText)
      .field("FinalScreenShown", &UIManager::FinalScreenShown)
      .op("Player_Progress", &UIManager::Player_Progress)
      .op("ClearLevel", &UIManager::ClearLevel)
      .op("LevelClearedFalse", &UIManager::LevelClearedFalse)
      .op("CheckForFinalLevel", &UIManager::CheckForFinalLevel)
      .op("DroidShipDestroyed", &UIManager::DroidShipDestroyed);
}

}  // namespace game
