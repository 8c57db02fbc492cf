// The menu's picture of the player: the raw image of its own object shows the picture file that
// sits beside the game, and keeps the scene's picture when there is none it can use.
#pragma once

#include <memory>
#include <string>

#include "platform/behaviour.h"

namespace vx {
class PictureJob;
}

namespace game {

class FetchImage : public vx::Behaviour<FetchImage> {
 public:
  // Reads the picture file `filename` (a bare file name in the working folder) and shows it once
  // it is decoded, a few frames later: the decoding runs beside the frames.
  void LoadTextureToFile(std::string filename);
  // True while a picture is being decoded.
  bool loading() const { return job_ != nullptr; }

  void start() override;
  void update() override;
  static void describe(vx::TypeBuilder<FetchImage>& t);

 private:
  std::shared_ptr<vx::PictureJob> job_;
  std::string jobName_;
};

}  // namespace game
