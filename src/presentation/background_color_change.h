// A backdrop sprite that keeps changing colour: a fixed ten-colour cycle and a random bright
// colour, both every 10 seconds, written to the same sprite.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class BackgroundColorChange : public vx::Behaviour<BackgroundColorChange> {
 public:
  vx::Ref<vx::SpriteRenderer> mySprite;
  std::vector<std::int32_t> Bluriness{255, 155, 175, 195, 215, 225, 235, 245};

  void start() override;
  vx::Routine changeColor();
  vx::Routine RandomchangeColor();
  static void describe(vx::TypeBuilder<BackgroundColorChange>& t);
};

}  // namespace game
