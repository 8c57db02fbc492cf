// A panel's close button: hides the panel it is told to, so a notice can be dismissed.
#pragma once

#include "platform/behaviour.h"

namespace game {

class PanelCloser : public vx::Behaviour<PanelCloser> {
 public:
  vx::Ref<vx::Object> panel;  // (scene)

  void Close();
  static void describe(vx::TypeBuilder<PanelCloser>& t);
};

}  // namespace game
