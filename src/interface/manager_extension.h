// The objectives manager's side of the interface: the notification banner that many parts of
// the game use to show a short message.
#pragma once

#include <string>

#include "platform/behaviour.h"

namespace game {

class ManagerExtension : public vx::Behaviour<ManagerExtension> {
 public:
  vx::Ref<vx::Object> MessagesTransform;  // (scene) a panel with one text inside

  // Shows `Text` on the banner for 159 fixed steps.
  vx::Routine TextRefresher(std::string Text);
  void SendTextToEditor(std::string myText);

  static void describe(vx::TypeBuilder<ManagerExtension>& t);
};

}  // namespace game
