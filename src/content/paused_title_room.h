// Keeps the pause card's first lines (the breather and RESUME) below the "Paused" title, which
// stands at a fixed row of the screen, a fifth of the way down, while the card is centred: on a
// tall phone the row lies above the card, but on a phone of 16:9 or a tablet it falls inside
// it, and the lines step down under the title's letters, together, as far as they must.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

namespace game {

class UIManager;

class PausedTitleRoom : public vx::Behaviour<PausedTitleRoom> {
 public:
  vx::Ref<UIManager> ui;
  std::vector<vx::Ref<vx::Object>> lines;  // (scene) top to bottom, moved down alike
  float gap = 16;                          // reference pixels under the title's letters

  void lateUpdate() override;
  static void describe(vx::TypeBuilder<PausedTitleRoom>& t);

 private:
  struct Built {
    vx::Ref<vx::Object> line;
    vx::Vec2 offset;
  };
  std::vector<Built> built_;
};

}  // namespace game
