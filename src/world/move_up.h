// A decorative sprite that, every 30 seconds, flips or unflips and takes the next colour of its
// cycle: white, gray, black, cyan, red, yellow, green.
#pragma once

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class moveUp : public vx::Behaviour<moveUp> {
 private:
  vx::Ref<vx::SpriteRenderer> rend;
  float timer = 30;  // the period of both the flip and the colour change, in seconds

 public:
  void start() override;
  vx::Routine Flip();
  vx::Routine ColorChange();
  static void describe(vx::TypeBuilder<moveUp>& t);
};

}  // namespace game
