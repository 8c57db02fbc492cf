/*
 * Scrolls and swells the star backdrop while the ship lives; a missing Player counts as a living
 * ship. Each update compounds timer until it passes 10, then enlarges the object by one step. When
 * the size passes its limit it wraps to the start, and ChangeColor picks a new glow.
 */
#include "core/stars.h"

#include "core/player.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kGrowAt = 10;  // the timer grows e-fold a second, so about every 2.3 s
constexpr float kGrowth = 10;
constexpr float kLargest = 400;
constexpr float kSmallest = 300;
constexpr float kDepth = 300;
}  // namespace

void Stars::start() {
  rend = object().get<vx::MeshRenderer>();
  playerGo = world().findWithTag("Player");
}

void Stars::update() {
  const Player* player = playerGo ? playerGo->get<Player>() : nullptr;
  // Stays 0 while the ship is dead, so the texture offset is written as zero then.
  float scroll = 0;
  if (!player || !player->dead) {
    timer += timer * world().time().deltaTime;
    if (timer > kGrowAt) {
      SizeY += kGrowth;
      // Applied before the limit is tested, so 410 is shown for one period: eleven steps take
      // SizeY from 300 to 410, it wraps to 300, and the next scale applied is 310.
      transform().setLocalScale({SizeY, SizeY, kDepth});
      if (SizeY > kLargest) {
        SizeY = kSmallest;
        ChangeColor();
      }
      timer = 1;
    }
    scroll = speed * static_cast<float>(world().time().time);
  }
  if (rend) rend->material.mainTextureOffset = {scroll, scroll};
}

void Stars::ChangeColor() {
  if (!rend) return;
  vx::Random& random = world().random();
  const int r = random.range(0, 255);
  const int g = random.range(0, 255);
  const int b = random.range(0, 255);
  rend->material.setColor("_EmisColor", vx::Color::fromBytes(r, g, b, 255));
}

void Stars::describe(vx::TypeBuilder<Stars>& t) {
  t.name("Stars")
      .field("rend", &Stars::rend)
      .field("speed", &Stars::speed)
      .field("playerGo", &Stars::playerGo)
      .field("SizeY", &Stars::SizeY)
      .field("timer", &Stars::timer)
      .op("ChangeColor", &Stars::ChangeColor);
}

}  // namespace game
