// Holds a reference to the ship for the scene; it has no behaviour of its own.
#pragma once

#include "platform/behaviour.h"

namespace game {

class ViewRotate : public vx::Behaviour<ViewRotate> {
 public:
  vx::Ref<vx::Object> Go;  // the ship, found by tag at set-up

  void start() override;
  static void describe(vx::TypeBuilder<ViewRotate>& t);
};

}  // namespace game
