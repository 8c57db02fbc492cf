// The shop's labels that follow the store and the shown ship.
#include "content/shop_labels.h"

#include <cstddef>
#include <string>

#include "interface/character_selection.h"
#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

void StarsOwnedLabel::lateUpdate() {
  // Reads the stored number afresh every frame, so no purchase has to notify it; an object without
  // a text is passed over.
  if (auto* text = object().get<vx::Text>())
    text->text = std::to_string(read(world().settings(), keys::maxScore));
}

void StarsOwnedLabel::describe(vx::TypeBuilder<StarsOwnedLabel>& t) { t.name("StarsOwnedLabel"); }

void ShownShipLabel::lateUpdate() {
  const CharacterSelection* shown = selection.get();
  auto* text = object().get<vx::Text>();
  // With no selection, or an index outside its models, the text keeps what it last showed. The
  // sign is tested before the index is made unsigned.
  if (!shown || !text || shown->selectIndex < 0) return;
  const auto index = static_cast<std::size_t>(shown->selectIndex);
  if (index >= shown->models.size()) return;
  // The model's reference may be empty, so it is tested too.
  if (const vx::Object* model = shown->models[index].get()) text->text = model->name();
}

void ShownShipLabel::describe(vx::TypeBuilder<ShownShipLabel>& t) {
  t.name("ShownShipLabel").field("selection", &ShownShipLabel::selection);
}

}  // namespace game
