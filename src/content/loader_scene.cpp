#include "content/loader_scene.h"

namespace game {

void buildLoaderScene(vx::World&) {}

}  // namespace game
