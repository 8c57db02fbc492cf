// A surface that wears the texture of the galaxy being played and, every 5 to 8 seconds, glows
// in another bright colour.
#pragma once

#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/render_attributes.h"

namespace game {

class ColorChangeOnStart : public vx::Behaviour<ColorChangeOnStart> {
 public:
  vx::Ref<vx::MeshRenderer> rend;
  vx::Color color{1, 1, 1, 1};                          // the last glow colour set
  std::vector<std::shared_ptr<vx::Texture>> Materials;  // (scene) one per galaxy, 0 to 11

  void start() override;
  void changeTextureWithLevel();
  vx::Routine ChangeColorOfEmmision();
  void RandomColors();
  static void describe(vx::TypeBuilder<ColorChangeOnStart>& t);
};

}  // namespace game
