// A surface that, when it is made, wears one of its textures at random.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class VerityTextures1 : public vx::Behaviour<VerityTextures1> {
 public:
  std::vector<std::shared_ptr<vx::Texture>> texture;  // (scene)
  vx::Ref<vx::MeshRenderer> rend;
  std::int32_t randTexture = 0;  // the index of the texture chosen at set-up

  void start() override;
  static void describe(vx::TypeBuilder<VerityTextures1>& t);
};

}  // namespace game
