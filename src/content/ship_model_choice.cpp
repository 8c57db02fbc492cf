// The run's ship wearing the chosen model.
#include "content/ship_model_choice.h"

#include <cstddef>

#include "interface/progress_keys.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace game {

namespace {
// Ships 0 and 1 have no price entry, so price indices are shifted by this: ship 2 uses
// shipPrices[0].
constexpr std::int32_t kFreeShips = 2;
// A stored price under this marks the ship as bought.
constexpr std::int32_t kBoughtBelow = 2;
}  // namespace

// Falls back to ship 0 for a negative or too large index, a missing price key or an unbought ship.
// With ship 3 selected, shipPrices[1] is read: a value of 1 gives 3, a value of 2 gives 0. The
// negative test must come before the cast to an unsigned size.
std::int32_t ShipModelChoice::chosenShip() const {
  const vx::SettingsStore& store = world().settings();
  const std::int32_t ship = read(store, keys::SelectedShip);
  if (ship < 0 || static_cast<std::size_t>(ship) >= models.size()) return 0;
  if (ship < kFreeShips) return ship;
  const auto priceKey = static_cast<std::size_t>(ship - kFreeShips);
  if (priceKey >= keys::shipPrices.size()) return 0;
  return read(store, keys::shipPrices[priceKey]) < kBoughtBelow ? ship : 0;
}

void ShipModelChoice::start() { dress(chosenShip()); }

// The menu and the run share one scene, so a ship chosen or bought after the scene started must
// still be worn when the run begins.
void ShipModelChoice::update() {
  if (const std::int32_t ship = chosenShip(); ship != shownShip) dress(ship);
}

void ShipModelChoice::dress(std::int32_t ship) {
  // Recorded before the checks below, so a choice that cannot be worn is not tried again on each
  // update.
  shownShip = ship;
  vx::Object* vehicle = object().findChild("Vehicle");
  if (!vehicle || static_cast<std::size_t>(ship) >= models.size()) return;
  const vx::Object* model = models[static_cast<std::size_t>(ship)].get();
  if (!model) return;
  if (auto* hull = vehicle->get<vx::MeshRenderer>()) {
    if (const auto* look = model->get<vx::MeshRenderer>()) {
      hull->mesh = look->mesh;
      hull->material = look->material;
    }
  }
  // Only parts added by an earlier call are removed; other children of the vehicle stay.
  for (const vx::Ref<vx::Object>& part : parts_) {
    if (vx::Object* gone = part.get()) world().destroy(*gone);
  }
  parts_.clear();
  // Only direct children with a mesh are copied. Their local placement carries over, so they sit
  // on the vehicle as they did on the model.
  for (const vx::Object* piece : model->children()) {
    const auto* look = piece->get<vx::MeshRenderer>();
    if (!look) continue;
    vx::Object& copy = world().create(piece->name(), vehicle);
    copy.transform().setLocalPosition(piece->transform().localPosition());
    copy.transform().setLocalRotation(piece->transform().localRotation());
    copy.transform().setLocalScale(piece->transform().localScale());
    auto& drawn = copy.add<vx::MeshRenderer>();
    drawn.mesh = look->mesh;
    drawn.material = look->material;
    parts_.emplace_back(&copy);
  }
}

void ShipModelChoice::describe(vx::TypeBuilder<ShipModelChoice>& t) {
  t.name("ShipModelChoice")
      .field("models", &ShipModelChoice::models)
      .field("shownShip", &ShipModelChoice::shownShip)
      .op("chosenShip", &ShipModelChoice::chosenShip);
}

}  // namespace game
