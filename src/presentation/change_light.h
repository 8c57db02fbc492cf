// A light that holds a colour for as many seconds as the number (15 to 29) that chose it.
#pragma once

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class ChangeLight : public vx::Behaviour<ChangeLight> {
 public:
  vx::Ref<vx::Light> light;

  void start() override;
  vx::Routine LightChanger();
  static void describe(vx::TypeBuilder<ChangeLight>& t);
};

}  // namespace game
