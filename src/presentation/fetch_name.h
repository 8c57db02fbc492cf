// The menu's greeting: the label of its own object welcomes the player by the stored name, or as
// a guest when none is stored.
#pragma once

#include "platform/behaviour.h"

namespace game {

class FetchName : public vx::Behaviour<FetchName> {
 public:
  void start() override;
  static void describe(vx::TypeBuilder<FetchName>& t);
};

}  // namespace game
