// A droid generator: after every random pause of 9 to 18 seconds it sends a droid, or rests,
// in turn, so a droid comes on every other pause.
#pragma once

#include "platform/behaviour.h"

namespace game {

class EnemyDroidGen : public vx::Behaviour<EnemyDroidGen> {
 public:
  bool GenratingDroids = false;  // the previous pause sent a droid
  vx::Ref<vx::Object> Droid;     // (scene) the droid it sends

  void start() override;
  vx::Routine GenDroids();
  static void describe(vx::TypeBuilder<EnemyDroidGen>& t);
};

}  // namespace game
