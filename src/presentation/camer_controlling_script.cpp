// The main camera's controller.
#include "presentation/camer_controlling_script.h"

#include <glm/glm.hpp>

#include "platform/object.h"
#include "platform/sound.h"
#include "platform/world.h"

namespace game {

// Taken before the first step, so a hyper-velocity turn asked for while the menu has the
// controller switched off still reaches the animator.
void CamerControllingScript::awake() { anim = object().get<vx::Animator>(); }

void CamerControllingScript::start() { world().time().timeScale = 1; }

void CamerControllingScript::lateUpdate() {
  if (!Player) return;
  const vx::Vec3 target = Player->transform().position() + offset;
  const vx::Vec3 p = glm::mix(transform().position(), target, SmoothTime);
  currentpos = {p.x, height, offset.z};
  transform().setPosition(currentpos);
}

void CamerControllingScript::CameraRotation(float Endtime) {
  if (anim) {
    anim->setBool("Rotate0", true);
    anim->setBool("Rotate180", false);
  }
  invoke("CameraRotateBack", Endtime);
}

void CamerControllingScript::CameraRotateBack() {
  if (!anim) return;
  anim->setBool("Rotate180", true);
  anim->setBool("Rotate0", false);
}

// Named for what the button shows: "sound off" pressed (true) silences the listener.
void CamerControllingScript::soundOff(bool isOn) { world().sound().listenerOn = !isOn; }

void CamerControllingScript::describe(vx::TypeBuilder<CamerControllingScript>& t) {
  t.name("CamerControllingScript")
      .field("offset", &CamerControllingScript::offset)
      .field("Player", &CamerControllingScript::Player)
      .field("anim", &CamerControllingScript::anim)
      .field("SmoothTime", &CamerControllingScript::SmoothTime)
      .field("EndTime", &CamerControllingScript::EndTime)
      .field("currentpos", &CamerControllingScript::currentpos)
      .field("height", &CamerControllingScript::height)
      .op("CameraRotation", &CamerControllingScript::CameraRotation)
      .op("CameraRotateBack", &CamerControllingScript::CameraRotateBack)
      .op("soundOff", &CamerControllingScript::soundOff);
}

}  // namespace game
