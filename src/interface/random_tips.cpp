// The tips and their uniform draw.
#include "interface/random_tips.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/random.h"
#include "platform/world.h"

namespace game {

namespace {
// Every tip the draw can reach; it picks from these alone.
constexpr std::array<const char*, 24> kTips{
    "• You Can collect unique Objects that contains smoke.",
    "• Planet and Asteroids are obstecles.",
    "• Shoot the Asteroids and Planets.",
    "• Collect 10 stars to Build 1 Missile.",
    "• Destroy the Planets with Missile.",
    "• Shoting From Short range gives you more destruction reward.",
    "• Shot 3 Missele and 1 rocket at a Massive planet to destroy it.",
    "• Dark Matter Slows Down the time",
    "• Grab a Magnetic Field To Collect Stars From Distance.",
    "• You can Destroy Asteroid and planets with the missile.",
    "• HyperVelocity Star keeps the Missile Ammo at Max.",
    "• Stars can be collected even if you pass by them ",
    "• You can increase your Destruction by Destroying asteroids and planets",
    "• Kryptonite Allows you to start the game over from where your Ship was destroyed",
    "• You cant go beyond Extreme Left and Extreme Right",
    "• Dark Matter Reduces the speed.",
    "• Kryptonite Can Bring Spaceship back from Dead.",
    "• Axis are inverted in HyperVelocity, It keeps the AMMO at MAX",
    "• Destroy the Plantes and Asteriods with Missile",
    "• Aim at obstacles and Fire Missle / Laser to destroy them.",
    "• Laser are Unlimited But require cool down.",
    "• If you run out of Missele use Laser.",
    "• HyperVelocity, It keeps the Missile AMMO at MAX",
    "• Dark Matter is essential for Brutal Hits",
};
}  // namespace

// Draws the first tip at set-up; RandomTexts() is also registered by name in describe(), so a new
// tip can be drawn later.
void RandomTips::start() { RandomTexts(); }

// Each call draws afresh with no memory of the last tip, so the same one may come up twice
// running.
void RandomTips::RandomTexts() {
  // The bounds passed are 0 and 24 while the last valid index is 23, so the code relies on range()
  // leaving out its upper bound. Taking the bound from the table's size lets tips be added or
  // removed without touching this line.
  const std::int32_t index = world().random().range(0, static_cast<std::int32_t>(kTips.size()));
  // The number is drawn even when no text is set, so a missing label does not change how many
  // draws are made.
  if (mytext) mytext->text = kTips[static_cast<std::size_t>(index)];
}

void RandomTips::describe(vx::TypeBuilder<RandomTips>& t) {
  t.name("RandomTips")
      .field("mytext", &RandomTips::mytext)
      .op("RandomTexts", &RandomTips::RandomTexts);
}

}  // namespace game
