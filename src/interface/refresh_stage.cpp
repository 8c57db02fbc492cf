/*
 * Copies every template set in LevelSides into the world on each call, skipping empty references;
 * the copies are not kept, so calling again adds another set.
 */
#include "interface/refresh_stage.h"

#include "platform/object.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace game {

void RefreshStage::InstaniateNewStage() {
  for (const vx::Ref<vx::Object>& side : LevelSides) {
    if (side) world().instantiate(*side, {0, 0, 0}, transform().rotation());
  }
}

void RefreshStage::describe(vx::TypeBuilder<RefreshStage>& t) {
  t.name("RefreshStage")
      .field("LevelSides", &RefreshStage::LevelSides)
      .op("InstaniateNewStage", &RefreshStage::InstaniateNewStage);
}

}  // namespace game
