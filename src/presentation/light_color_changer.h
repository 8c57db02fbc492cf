// A light that jumps to one of nine colours every 3 or 4 seconds.
#pragma once

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class LightColorChanger : public vx::Behaviour<LightColorChanger> {
 public:
  vx::Ref<vx::Light> mylight;

  void start() override;
  vx::Routine lightColors();
  static void describe(vx::TypeBuilder<LightColorChanger>& t);
};

}  // namespace game
