// The ship selection's turntable in front of the camera.
#include "content/showcase_stage.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kWide = 16.0f / 9.0f;
constexpr float kTall = 9.0f / 16.0f;
}  // namespace

// The pose is rebuilt from the camera on each call, so only the turning angle carries over; fmod
// keeps it under a full turn, so it never grows large enough to lose precision.
void ShowcaseStage::lateUpdate() {
  const vx::Camera* camera = vx::pictureCamera(world());
  if (!camera) return;
  const vx::Input& input = world().input();
  // A height of zero would divide by zero, so it counts as the wide shape.
  const float aspect = input.screenHeight > 0 ? static_cast<float>(input.screenWidth) /
                                                    static_cast<float>(input.screenHeight)
                                              : kWide;
  // 0 at 16:9 or wider, 1 at 9:16 or narrower. A square screen gives 0.78 / 1.22, about 0.64, so
  // the default distances blend to about 72 ahead and 98 up.
  const float tall = std::clamp((kWide - aspect) / (kWide - kTall), 0.0f, 1.0f);
  const float distance = wideDistance + (tallDistance - wideDistance) * tall;
  const float lift = wideLift + (tallLift - wideLift) * tall;
  // Real time, so the ships keep turning whatever the run has done to the time scale.
  turned = std::fmod(turned + turnSpeed * world().time().unscaledDeltaTime, 360.0f);
  const vx::Transform& view = camera->transform();
  transform().setPosition(view.position() + view.forward() * distance + view.up() * lift);
  // Read right to left: the spin comes first, about the models' own up, then the lean, then the
  // camera's turn. With spin and lean swapped, the lean would swing round with the ships.
  transform().setRotation(view.rotation() * vx::angleAxisDegrees(tilt, vx::kRight) *
                          vx::angleAxisDegrees(turned, vx::kUp));
}

void ShowcaseStage::describe(vx::TypeBuilder<ShowcaseStage>& t) {
  t.name("ShowcaseStage")
      .field("wideDistance", &ShowcaseStage::wideDistance)
      .field("wideLift", &ShowcaseStage::wideLift)
      .field("tallDistance", &ShowcaseStage::tallDistance)
      .field("tallLift", &ShowcaseStage::tallLift)
      .field("tilt", &ShowcaseStage::tilt)
      .field("turnSpeed", &ShowcaseStage::turnSpeed)
      .field("turned", &ShowcaseStage::turned);
}

}  // namespace game
