// A small world around the ship: the ship with its controller, hull, sounds and scene parts, the
// interface manager with its banner, and the camera rig; stepped by frames or by fixed steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/interface_content.h"
#include "core/player.h"
#include "interface/manager_extension.h"
#include "interface/ui_manager.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "platform/world.h"

namespace game::testing {

class ShipFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kFixedStep = 0.02f;

  ShipFixture() {
    manager.setTag("ManagerUI");
    ui = &manager.add<UIManager>();
    messages = &manager.add<ManagerExtension>();
    vx::Object& panel = world.create("Messages", &manager);
    bannerLabel = &world.create("Text", &panel).add<vx::Text>();
    messages->MessagesTransform = panel;

    rig.setTag("Camera");
    cameraAnimator = &rig.add<vx::Animator>();

    ship.setTag("Player");
    hull = &ship.add<vx::CapsuleCollider>();
    hull->isTrigger = true;
    hull->direction = 0;
    hull->radius = 9;
    hull->height = 44;
    addShipAudio(ship);
    player = &ship.add<Player>();
    player->vehicle = part("Vehicle");
    player->vehicle->add<vx::Animator>();
    player->aim = part("Aim");
    player->GetFire = part("GetFire");
    player->Shield = part("ShieldBubble");
    player->restartScreen = &world.create("RestartScreen");
    player->useLife = &world.create("UseLife");
    player->Health = &world.create("HealthBar").add<vx::Image>();
    player->CoolDown = &world.create("HeatBar").add<vx::Image>();
    player->Blast = world.createTemplate("Blast");
    player->EndGameSound = world.createTemplate("EndGameSound");
    player->missele = world.createTemplate("Missile");
    player->Rocket = world.createTemplate("Rocket");
    ui->myPlayer = ship;
  }

  vx::Object& part(const std::string& name) { return world.create(name, &ship); }

  // Frames of 1/60 s; with the default fixed step some frames hold a fixed step and some don't.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }
  // Frames exactly one fixed step long, so counts of fixed steps and frames coincide.
  void stepFixed(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(kFixedStep);
  }
  // Runs the set-up and leaves the ship alive in a started run.
  void startShip() {
    ui->canMove = true;
    step();
  }

  // An object that touches the ship, handed straight to the ship's contact handler.
  vx::Object& thing(const std::string& name, const std::string& tag = "Untagged") {
    vx::Object& other = world.create(name);
    other.setTag(tag);
    other.transform().setPosition({0, -300, 60});
    other.add<vx::SphereCollider>().isTrigger = true;
    return other;
  }
  void touch(vx::Object& other) { player->onTriggerEnter(*other.get<vx::Collider>()); }
  vx::Object& touch(const std::string& name, const std::string& tag = "Untagged") {
    vx::Object& other = thing(name, tag);
    touch(other);
    return other;
  }

  int countNamed(const std::string& name) const {
    int count = 0;
    for (vx::Object* object : world.objects()) {
      if (object->name() == name && !object->destroyRequested()) ++count;
    }
    return count;
  }
  int soundsPlayed(const std::string& clip) {
    int count = 0;
    for (const vx::SoundEvent& event : world.sound().history()) {
      if (event.clip == clip) ++count;
    }
    return count;
  }
  std::string banner() const { return bannerLabel->text; }

  vx::World world;
  vx::Object& manager = world.create("UIManager");
  vx::Object& rig = world.create("CameraRig");
  vx::Object& ship = world.create("Ship");
  UIManager* ui = nullptr;
  ManagerExtension* messages = nullptr;
  vx::Text* bannerLabel = nullptr;
  vx::Animator* cameraAnimator = nullptr;
  vx::CapsuleCollider* hull = nullptr;
  Player* player = nullptr;
};

// A second, independent fixture inside one test, for tables whose cases each need a fresh world.
template <class Fixture>
class Fresh : public Fixture {
 public:
  using Fixture::Fixture;

 private:
  void TestBody() override {}
};

}  // namespace game::testing
