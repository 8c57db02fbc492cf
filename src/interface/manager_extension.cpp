// The objective lines and their completion notices, and the notification banner: a message shown
// on its panel for a fixed number of fixed steps.
#include "interface/manager_extension.h"

#include <array>
#include <utility>

#include "interface/galaxies.h"
#include "interface/ui_manager.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/audio_script.h"

namespace game {

namespace {
// The banner's loop counts from 0 to 159: it shows the panel at 0 and hides it at 159, so 160
// passes give 159 fixed steps on screen.
constexpr int kBannerSteps = 159;
// The notice chimes on its 11th and 12th frames and goes away after about 220.
constexpr std::int32_t kNoticeChimeFrom = 10;
constexpr std::int32_t kNoticeChimeTo = 11;
constexpr std::int32_t kNoticeFrames = 220;
}  // namespace

UIManager* ManagerExtension::ui() const { return object().get<UIManager>(); }

void ManagerExtension::start() {
  if (const UIManager* manager = ui()) LevelName = manager->LevelName;
}

void ManagerExtension::lateUpdate() { LoadingChallanges_Function(); }

// Works in two passes: copy the manager's numbers, then judge every objective from that one copy.
// Without a manager the last copied numbers are used again.
void ManagerExtension::LoadingChallanges_Function() {
  if (const UIManager* manager = ui()) {
    Level_Handler = manager->Level_Handler;
    score = manager->score;
    XCounter = manager->XCounter;
    yCounter = manager->yCounter;
    zCounter = manager->zCounter;
    HighScore = manager->HighScore;
    DistanceOfShoot = manager->DistanceOfShoot;
    PreviousKills = manager->PreviousKills;
  }
  // The number must name a galaxy before galaxy() is asked for it; otherwise the labels and ticks
  // stay as they were.
  if (!galaxies::isGalaxy(Level_Handler)) return;
  const galaxies::Galaxy& galaxy = galaxies::galaxy(Level_Handler);
  if (LevelName) LevelName->text = galaxy.name;
  const galaxies::Progress progress{score,    DistanceOfShoot, XCounter,     yCounter,
                                    zCounter, HighScore,       PreviousKills};
  // Going line by line handles the objectives in the order 1, 2, 3 whatever their order in the
  // table. If several share a line, each writes the same label and the last one's text stays.
  for (std::int32_t line = 1; line <= 3; ++line) {
    for (const galaxies::Objective& objective : galaxy.objectives) {
      if (objective.line != line) continue;
      const auto slot = static_cast<std::size_t>(line - 1);
      const bool done = galaxies::showsDone(objective, progress);
      // Ticks are switched on here but not off, so a line that stops showing done keeps its tick.
      if (done && slot < ChecklistChallanges.size() && ChecklistChallanges[slot])
        ChecklistChallanges[slot]->setActive(true);
      if (slot < LoadingChallanges.size() && LoadingChallanges[slot])
        LoadingChallanges[slot]->text = galaxies::lineText(objective, progress);
      // Called on every refresh while the line shows done; the line's flag inside textEditor()
      // ends the notice after its one showing.
      if (done) textEditor(line);
    }
  }
}

// Advances the notice by one call. The three lines share the panel and ObjCounter, while each has
// its own flag that, once false, stops it from being announced again.
void ManagerExtension::textEditor(std::int32_t a) {
  const std::array<bool*, 3> mayAnnounce{&ObjOneComp, &ObjTwoComp, &ObjThreeComp};
  if (a < 1 || a > 3) return;
  bool& announce = *mayAnnounce[static_cast<std::size_t>(a - 1)];
  if (!announce) return;
  if (NotiticationTransform) {
    NotiticationTransform->setActive(true);
    if (auto* text = NotiticationTransform->getInChildren<vx::Text>(true))
      text->text = "Objective : " + std::to_string(a) + " Completed";
  }
  // The post-increment gives the count before this call: 0 on the first, 10 on the 11th.
  const std::int32_t shownFor = ObjCounter++;
  if (shownFor == kNoticeChimeFrom || shownFor == kNoticeChimeTo) {
    const UIManager* manager = ui();
    // The manager's own ship comes first; the tag search covers a manager that is absent or has
    // none.
    vx::Object* ship =
        manager && manager->myPlayer ? manager->myPlayer.get() : world().findWithTag("Player");
    if (auto* sound = ship ? ship->get<AudioScript>() : nullptr) sound->Notification();
    return;
  }
  // Reached with 220 on the 221st call. Resetting the counter lets the next line's notice start
  // from 0, and clearing the flag keeps this line quiet from then on.
  if (shownFor >= kNoticeFrames) {
    if (NotiticationTransform) NotiticationTransform->setActive(false);
    ObjCounter = 0;
    announce = false;
  }
}

// `Text` is taken by value because the routine goes on after its caller has returned, and a
// reference could dangle across the waits.
vx::Routine ManagerExtension::TextRefresher(std::string Text) {
  vx::Ref<vx::Text> label;
  for (int i = 0; i <= kBannerSteps; ++i) {
    if (i == 0 && MessagesTransform) {
      label = MessagesTransform->getInChildren<vx::Text>(true);
      MessagesTransform->setActive(true);
      if (label) label->text = Text;
    }
    // Each banner hides the panel at its own count, even when a later one took it over.
    if (i == kBannerSteps) {
      if (label) label->text.clear();
      if (MessagesTransform) MessagesTransform->setActive(false);
    }
    co_await vx::NextFixedStep{};
  }
}

void ManagerExtension::SendTextToEditor(std::string myText) {
  startRoutine(TextRefresher(std::move(myText)), "TextRefresher");
}

void ManagerExtension::describe(vx::TypeBuilder<ManagerExtension>& t) {
  t.name("ManagerExtension")
      .field("LoadingChallanges", &ManagerExtension::LoadingChallanges)
      .field("ChecklistChallanges", &ManagerExtension::ChecklistChallanges)
      .field("LevelName", &ManagerExtension::LevelName)
      .field("Level_Handler", &ManagerExtension::Level_Handler)
      .field("score", &ManagerExtension::score)
      .field("XCounter", &ManagerExtension::XCounter)
      .field("yCounter", &ManagerExtension::yCounter)
      .field("zCounter", &ManagerExtension::zCounter)
      .field("HighScore", &ManagerExtension::HighScore)
      .field("DistanceOfShoot", &ManagerExtension::DistanceOfShoot)
      .field("PreviousKills", &ManagerExtension::PreviousKills)
      .field("ObjOneComp", &ManagerExtension::ObjOneComp)
      .field("ObjTwoComp", &ManagerExtension::ObjTwoComp)
      .field("ObjThreeComp", &ManagerExtension::ObjThreeComp)
      .field("ObjCounter", &ManagerExtension::ObjCounter)
      .field("NotiticationTransform", &ManagerExtension::NotiticationTransform)
      .field("MessagesTransform", &ManagerExtension::MessagesTransform)
      .op("TextRefresher", &ManagerExtension::TextRefresher)
      .op("SendTextToEditor", &ManagerExtension::SendTextToEditor)
      .op("LoadingChallanges_Function", &ManagerExtension::LoadingChallanges_Function)
      .op("textEditor", &ManagerExtension::textEditor);
}

}  // namespace game
