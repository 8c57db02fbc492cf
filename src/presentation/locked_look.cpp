// The locked look of a button.
#include "presentation/locked_look.h"

#include "platform/object.h"
#include "platform/widgets.h"

namespace game {

bool LockedLook::locked() const {
  const auto* button = object().get<vx::Button>();
  return button && !button->interactable;
}

// As the screen opens, and again after every frame's steps, so that a button locked or unlocked
// in this frame already looks it when drawn.
void LockedLook::onEnable() { refresh(); }
void LockedLook::lateUpdate() { refresh(); }

void LockedLook::refresh() {
  const bool shut = locked();
  for (const vx::Ref<vx::Object>& part : lockedOnly) {
    if (part) part->setActive(shut);
  }
}

void LockedLook::describe(vx::TypeBuilder<LockedLook>& t) {
  t.name("LockedLook")
      .field("lockedOnly", &LockedLook::lockedOnly)
      .op("locked", &LockedLook::locked);
}

}  // namespace game
