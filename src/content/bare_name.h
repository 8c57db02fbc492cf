// Gives a copy of a pickup template its template's bare name back ("Shield", not
// "Shield(Clone)"), the name by which the ship recognises the pickup.
#pragma once

#include "platform/behaviour.h"

namespace game {

class BareName : public vx::Behaviour<BareName> {
 public:
  void awake() override;
  static void describe(vx::TypeBuilder<BareName>& t);
};

}  // namespace game
