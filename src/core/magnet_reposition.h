// Keeps the magnet pickup clear of a star lane: the first star found overlapping this volume
// sends the magnet to a fresh spot beside that star, and the volume then goes.
#pragma once

#include "platform/behaviour.h"

namespace game {

class MagnetReposition : public vx::Behaviour<MagnetReposition> {
 public:
  vx::Ref<vx::Object> Magnet;

  void start() override;
  void onTriggerStay(vx::Collider& other) override;
  void onTriggerEnter(vx::Collider& other) override { onTriggerStay(other); }
  static void describe(vx::TypeBuilder<MagnetReposition>& t);
};

}  // namespace game
