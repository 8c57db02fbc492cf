// The objectives manager's side of the interface: the galaxy's name and its three objective lines
// with their ticks, the notice that announces each completed line, and the notification banner
// that many parts of the game use to show a short message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace vx {
class Text;
}

namespace game {

class UIManager;

class ManagerExtension : public vx::Behaviour<ManagerExtension> {
 public:
  std::vector<vx::Ref<vx::Text>> LoadingChallanges;      // (scene) the three objective lines
  std::vector<vx::Ref<vx::Object>> ChecklistChallanges;  // (scene) their ticks, hidden at first
  vx::Ref<vx::Text> LevelName;  // the galaxy's name: the interface manager's, taken at set-up

  // The interface manager's numbers, copied before every refresh of the lines.
  std::int32_t Level_Handler = 0;
  std::int32_t score = 0;
  std::int32_t XCounter = 0;
  std::int32_t yCounter = 0;
  std::int32_t zCounter = 0;
  std::int32_t HighScore = 0;
  std::int32_t DistanceOfShoot = 0;
  std::int32_t PreviousKills = 0;

  bool ObjOneComp = true;  // line 1's completion may still be announced
  bool ObjTwoComp = true;
  bool ObjThreeComp = true;
  std::int32_t ObjCounter = 0;                // frames the current notice has been up
  vx::Ref<vx::Object> NotiticationTransform;  // (scene) the notice's panel, one text inside
  vx::Ref<vx::Object> MessagesTransform;      // (scene) the banner's panel, one text inside

  // Shows `Text` on the banner for 159 fixed steps.
  vx::Routine TextRefresher(std::string Text);
  void SendTextToEditor(std::string myText);

  // Refreshes the galaxy's name and its lines, ticking and announcing those that show done.
  void LoadingChallanges_Function();
  // Keeps the completion notice of line `a` (1 to 3) up for one more frame.
  void textEditor(std::int32_t a);

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ManagerExtension>& t);

 private:
  UIManager* ui() const;
};

}  // namespace game
