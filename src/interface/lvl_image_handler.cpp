// The galaxy map's highlight.
#include "interface/lvl_image_handler.h"

#include "interface/progress_keys.h"
#include "platform/world.h"

namespace game {

void lvlImageHandler::fixedUpdate() {
  passedlevel = read(world().settings(), keys::Passed_Levels);
  for (const vx::Ref<vx::Animator>& image : AnimImages) {
    if (image) image->setTrigger("idle");
  }
  // With every galaxy cleared (or a store edited by hand) there is no next one to point at.
  if (passedlevel < 0 || static_cast<std::size_t>(passedlevel) >= AnimImages.size()) return;
  if (const vx::Ref<vx::Animator>& next = AnimImages[static_cast<std::size_t>(passedlevel)])
    next->setTrigger("glow");
}

void lvlImageHandler::describe(vx::TypeBuilder<lvlImageHandler>& t) {
  t.name("lvlImageHandler")
      .field("passedlevel", &lvlImageHandler::passedlevel)
      .field("AnimImages", &lvlImageHandler::AnimImages);
}

}  // namespace game
