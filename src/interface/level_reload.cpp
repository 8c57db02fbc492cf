// Keeps its object through scene loads.
#include "interface/level_reload.h"

#include "platform/world.h"

namespace game {

// At the earliest set-up, so that a load asked for in the object's first frame already spares it.
void LevelReload::awake() { world().keepAcrossLoads(object()); }

void LevelReload::describe(vx::TypeBuilder<LevelReload>& t) { t.name("LevelReload"); }

}  // namespace game
