// The camera's controller on the main camera, with the animator its hyper-velocity turn sets.
// The on-screen steering is the run flow's hold buttons; the whole-screen touch steering is not
// placed, since it would slide the ship under every tap meant for a button.
#include "content/camera_controls_content.h"

#include "content/chase_framing.h"
#include "platform/animator.h"
#include "platform/object.h"
#include "platform/world.h"
#include "presentation/camer_controlling_script.h"

namespace game {

void buildCameraAndTouchControls(vx::World& world) {
  vx::Object* camera = world.find("Main Camera");
  if (!camera) return;
  if (!camera->get<vx::Animator>()) camera->add<vx::Animator>();
  auto& controller = camera->add<CamerControllingScript>();
  controller.Player = world.find("Player");
  // Only its x follows the ship; its depth is the framing's, for the screen's shape.
  const vx::Vec3 framed = camera->transform().position();
  if (controller.Player) controller.offset = framed - controller.Player->transform().position();
  controller.offset.x = 0;
  controller.offset.z = framed.z;
  camera->add<ChaseFraming>();
}

}  // namespace game
