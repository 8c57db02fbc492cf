// A surface that shows one picture out of a texture atlas: a random scale and offset into the
// atlas chosen when it is made.
#pragma once

#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class AltasTexture : public vx::Behaviour<AltasTexture> {
 public:
  std::shared_ptr<vx::Texture> mytexture;  // (scene) the atlas
  vx::Ref<vx::MeshRenderer> rend;
  std::vector<float> randomScale{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

  void start() override;
  static void describe(vx::TypeBuilder<AltasTexture>& t);
};

}  // namespace game
