// The game's own ship drawn as a picture without a GPU: its mesh turned to a three-quarter view,
// lit from the upper left and filled triangle by triangle over a starry plate. The page's home
// screen icons are made from it when the page is built, so they always show the ship the game
// flies.
#pragma once

#include <cstdint>
#include <vector>

namespace vx::web {

struct PortraitStyle {
  int size = 512;  // pixels along each side
  // How much of the side the ship's widest turn may span; a maskable icon keeps the ship inside
  // the circle every launcher's mask leaves whole.
  float shipSpan = 0.8f;
  // Corners rounded off to transparency (a share of the side), or 0 for a plate filling the
  // square, as launchers that cut their own shape want.
  float cornerRadius = 0;
};

// Straight RGBA bytes, row by row from the top.
std::vector<std::uint8_t> paintShipPortrait(const PortraitStyle& style);

}  // namespace vx::web
