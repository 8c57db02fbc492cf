/*
 * Looks the magnet up by name once, at start, then waits for a star to touch the volume. The
 * magnet takes the star's z, a random x and a fixed height.
 */
#include "core/magnet_reposition.h"

#include <string>

#include "platform/collider.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr std::int32_t kSideBoundFirst = 18;
constexpr std::int32_t kSideBoundSecond = -18;
constexpr float kMagnetHeight = 2.9f;
}  // namespace

void MagnetReposition::start() { Magnet = world().find("MagneticStar(Clone)"); }

void MagnetReposition::onTriggerStay(vx::Collider& other) {
  // Without a magnet the volume stays in place and ignores the stars it meets.
  if (!Magnet) return;
  vx::Object& star = other.object();
  if (!star.compareTag("Star")) return;
  const float starZ = star.transform().position().z;
  const float formerZ = Magnet->transform().position().z;
  const std::int32_t x = world().random().range(kSideBoundFirst, kSideBoundSecond);
  Magnet->transform().setPosition({static_cast<float>(x), kMagnetHeight, starZ});
  world().log().debug(std::to_string(starZ - formerZ));
  // Removing the volume keeps later stars from moving the magnet again.
  world().destroy(object());
}

void MagnetReposition::describe(vx::TypeBuilder<MagnetReposition>& t) {
  t.name("MagnetReposition").field("Magnet", &MagnetReposition::Magnet);
}

}  // namespace game
