// The ship selection's turntable in front of the camera.
#include "content/showcase_stage.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game {

namespace {
constexpr float kWide = 16.0f / 9.0f;
constexpr float kTall = 9.0f / 16.0f;
}  // namespace

void ShowcaseStage::lateUpdate() {
  const vx::Camera* camera = vx::pictureCamera(world());
  if (!camera) return;
  const vx::Input& input = world().input();
  const float aspect = input.screenHeight > 0 ? static_cast<float>(input.screenWidth) /
                                                    static_cast<float>(input.screenHeight)
                                              : kWide;
  const float tall = std::clamp((kWide - aspect) / (kWide - kTall), 0.0f, 1.0f);
  const float distance = wideDistance + (tallDistance - wideDistance) * tall;
  const float lift = wideLift + (tallLift - wideLift) * tall;
  // Real time, so the ships keep turning whatever the run has done to the time scale.
  turned = std::fmod(turned + turnSpeed * world().time().unscaledDeltaTime, 360.0f);
  const vx::Transform& view = camera->transform();
  const std::optional<vx::Vec3> placed = onStand(*camera);
  transform().setPosition(placed ? *placed
                                 : view.position() + view.forward() * distance + view.up() * lift);
  transform().setRotation(view.rotation() * vx::angleAxisDegrees(tilt, vx::kRight) *
                          vx::angleAxisDegrees(turned, vx::kUp));
}

std::optional<vx::Vec3> ShowcaseStage::onStand(const vx::Camera& camera) const {
  const vx::Input& input = world().input();
  if (!stand || !stand->activeInHierarchy() || input.screenWidth <= 0 || input.screenHeight <= 0)
    return std::nullopt;
  const vx::Vec2 screen(static_cast<float>(input.screenWidth),
                        static_cast<float>(input.screenHeight));
  const vx::Rect place = vx::screenRect(*stand, screen);
  const float radius = fill * 0.5f * std::min(place.width, place.height);
  if (radius <= 0) return std::nullopt;
  // Half the picture's height, in world units a unit ahead of the lens; the depth at which the
  // ship's reach spans `radius` pixels follows, and then where the stand's centre lies there.
  const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const float depth = reach * 0.5f * screen.y / (radius * halfHeight);
  const float across =
      (2 * (place.x + place.width / 2) / screen.x - 1) * halfHeight * (screen.x / screen.y) * depth;
  const float up = (1 - 2 * (place.y + place.height / 2) / screen.y) * halfHeight * depth;
  const vx::Transform& view = camera.transform();
  return view.position() + view.forward() * depth + view.right() * across + view.up() * up;
}

void ShowcaseStage::describe(vx::TypeBuilder<ShowcaseStage>& t) {
  t.name("ShowcaseStage")
      .field("wideDistance", &ShowcaseStage::wideDistance)
      .field("wideLift", &ShowcaseStage::wideLift)
      .field("tallDistance", &ShowcaseStage::tallDistance)
      .field("tallLift", &ShowcaseStage::tallLift)
      .field("tilt", &ShowcaseStage::tilt)
      .field("turnSpeed", &ShowcaseStage::turnSpeed)
      .field("turned", &ShowcaseStage::turned)
      .field("stand", &ShowcaseStage::stand)
      .field("reach", &ShowcaseStage::reach)
      .field("fill", &ShowcaseStage::fill);
}

}  // namespace game
