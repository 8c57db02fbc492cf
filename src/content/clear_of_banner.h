// Keeps the menu's bar of counters and the player's picture below a banner advert at the top of
// the screen: where the banner stands is the advert's own choice, so the bar makes way for it,
// and goes back up when the banner is gone or moves to the bottom.
#pragma once

#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace vx {
class Object;
}

namespace game {

class ClearOfBanner : public vx::Behaviour<ClearOfBanner> {
 public:
  vx::Ref<vx::Object> bar;                // (scene) the widget the banner must not cover
  std::vector<vx::Ref<vx::Object>> with;  // (scene) moved down as far as `bar`

  void start() override;
  void lateUpdate() override;
  static void describe(vx::TypeBuilder<ClearOfBanner>& t);

 private:
  struct Built {
    vx::Ref<vx::Object> object;
    vx::Vec2 offset;
  };
  std::vector<Built> built_;
};

}  // namespace game
