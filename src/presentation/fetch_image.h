// The menu's picture of the player: the raw image of its own object shows the picture file that
// sits beside the game, and keeps the scene's picture when there is none it can use.
#pragma once

#include <string>

#include "platform/behaviour.h"

namespace game {

class FetchImage : public vx::Behaviour<FetchImage> {
 public:
  // Reads the picture file `filename` (a bare file name in the working folder) and shows it.
  void LoadTextureToFile(std::string filename);

  void start() override;
  static void describe(vx::TypeBuilder<FetchImage>& t);
};

}  // namespace game
