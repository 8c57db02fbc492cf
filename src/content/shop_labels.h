// The shop's live labels: the stars owned, and the name of the ship the selection shows. Both
// follow the store and the selection after every frame, so a purchase shows at once.
#pragma once

#include "platform/behaviour.h"

namespace game {

class CharacterSelection;

// Writes the stars owned ("maxScore") into its own object's text.
class StarsOwnedLabel : public vx::Behaviour<StarsOwnedLabel> {
 public:
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<StarsOwnedLabel>& t);
};

// Writes the name of the shown ship's model into its own object's text.
class ShownShipLabel : public vx::Behaviour<ShownShipLabel> {
 public:
  vx::Ref<CharacterSelection> selection;  // (scene)

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ShownShipLabel>& t);
};

}  // namespace game
