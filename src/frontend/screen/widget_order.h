// The interface's widgets in the order they are drawn: depth first from the scene's roots in
// creation order, parents under their children, so the last one drawn at a point is on top.
#pragma once

#include <vector>

namespace vx {
class Object;
class World;
}  // namespace vx

namespace vx::screen {

// Active objects that carry a widget (a UiRect, text, image, raw image or button).
std::vector<vx::Object*> widgetsInDrawOrder(const vx::World& world);
bool isWidget(const vx::Object& object);
// A screen laid over all that was drawn before it: a root that covers the whole screen with a
// backdrop taking the presses there (the pause and death card's dimming, a menu, the loading
// screen), not a flash seen through. The run's own words go beneath the first one drawn.
bool coversScreen(const vx::Object& root);

}  // namespace vx::screen
