// The camera rig's controller, with the animator its hyper-velocity turn sets and the turn itself,
// and the view hung on the rig. The on-screen steering is the run flow's hold buttons; the
// whole-screen touch steering is not placed, since it would slide the ship under every tap meant
// for a button.
#include "content/camera_controls_content.h"

#include "content/chase_framing.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/state_poses.h"
#include "platform/world.h"
#include "presentation/camer_controlling_script.h"

namespace game {

namespace {
// A hyper-velocity period sets off with a barrel roll of the rig around the track, and ends with
// another the other way: each ends level, so the steering never reads reversed.
constexpr float kRollSeconds = 1.0f;
}  // namespace

void buildCameraAndTouchControls(vx::World& world) {
  vx::Object* camera = world.find("Main Camera");
  if (!camera) return;
  if (!camera->get<vx::Animator>()) camera->add<vx::Animator>();
  auto& controller = camera->add<CamerControllingScript>();
  controller.Player = world.find("Player");
  // Only its x follows the ship; it rides at the ship's depth, and the view hung on it frames the
  // track from behind.
  const vx::Vec3 rig = camera->transform().position();
  if (controller.Player) controller.offset = rig - controller.Player->transform().position();
  controller.offset.x = 0;
  controller.offset.z = rig.z;

  auto& turn = camera->add<vx::StatePoses>();
  turn.placesPosition = false;
  turn.setPose({"Rotate0", {0, 0, 0}, {0, 0, 360}, kRollSeconds});
  turn.setPose({"Rotate180", {0, 0, 0}, {0, 0, 0}, kRollSeconds});
}

}  // namespace game
