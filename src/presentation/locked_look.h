// Makes a button that cannot be pressed look locked: its lock badge and shade show while the
// button is not interactable, and hide again once it is.
#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace game {

class LockedLook : public vx::Behaviour<LockedLook> {
 public:
  std::vector<vx::Ref<vx::Object>> lockedOnly;  // (scene) shown only while the button is locked

  bool locked() const;

  void onEnable() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<LockedLook>& t);

 private:
  void refresh();
};

}  // namespace game
