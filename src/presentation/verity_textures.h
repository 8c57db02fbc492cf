// A surface that, when it is made, wears one of its textures at random, tiled a little
// differently each time; its texture and glow can also be re-rolled by the scene's bindings.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class VerityTextures : public vx::Behaviour<VerityTextures> {
 public:
  std::vector<std::shared_ptr<vx::Texture>> texture;  // (scene)
  vx::Ref<vx::MeshRenderer> rend;
  std::int32_t RotateDirection = 0;
  std::int32_t randTexture = 0;  // the index of the texture chosen at set-up
  std::int32_t Get_Level = 0;

  void start() override;
  void EnemyJelly();
  void ChangeColor();
  static void describe(vx::TypeBuilder<VerityTextures>& t);
};

}  // namespace game
