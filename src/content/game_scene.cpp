/*
 * Registers the loader and game scenes, and builds the game scene by running its builders in a
 * fixed order on one shared world. The builders pass almost nothing to each other directly; some
 * find earlier objects by name, so the order of calls matters.
 */
#include "content/game_scene.h"

#include "content/ads_content.h"
#include "content/bomb_bursts.h"
#include "content/boss_content.h"
#include "content/camera_controls_content.h"
#include "content/chase_framing.h"
#include "content/colour_effects_content.h"
#include "content/component_types.h"
#include "content/device_controls_content.h"
#include "content/interface_content.h"
#include "content/loader_scene.h"
#include "content/menu_content.h"
#include "content/objectives_content.h"
#include "content/pickups.h"
#include "content/refusals_content.h"
#include "content/revive_ring.h"
#include "content/revived_view.h"
#include "content/run_flow_content.h"
#include "content/screen_shake.h"
#include "content/ship.h"
#include "content/ship_controls.h"
#include "content/ship_gauges.h"
#include "content/ship_vibration.h"
#include "content/shop_content.h"
#include "content/track_content.h"
#include "content/tutorial_content.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/state_poses.h"
#include "platform/world.h"
#include "presentation/camer_controlling_script.h"

namespace game {

namespace {
void buildCamera(vx::World& world) {
  // The rig follows the ship sideways at the track's height (its controller comes with the touch
  // controls); the picture is taken from the view hung on it, posed by its animator: above and
  // behind the ship while flying ("Idle"), pulled up and away when the ship is lost ("Dead").
  vx::Object& rig = world.create("Main Camera");
  rig.setTag("MainCamera");
  // The height comes from the controller's own constant, so the starting pose and the controller
  // share one figure.
  rig.transform().setPosition({0, CamerControllingScript::kDefaultHeight, 35});

  // A child of the rig, so it is carried along while its own animator poses it.
  vx::Object& view = world.create("View Camera", &rig);
  view.setTag("Camera");
  auto& lens = view.add<vx::Camera>();
  lens.backgroundColor = vx::Color::fromBytes(6, 6, 22);
  view.add<vx::Animator>();
  view.add<vx::StatePoses>();
  view.add<ChaseFraming>();
  view.add<RevivedView>();
  view.add<ScreenShake>();

  vx::Object& sun = world.create("Sun");
  auto& light = sun.add<vx::Light>();
  light.color = vx::Color::fromBytes(255, 244, 230);
  light.intensity = 1.1f;
  sun.transform().setEulerAngles({50, -30, 0});
}
}  // namespace

void buildGameScene(vx::World& world) {
  world.time().targetFrameRate = 60;
  buildCamera(world);
  buildAdverts(world);
  buildInterface(world);
  buildRunFlowScreens(world);
  buildObjectivePanels(world);
  // Comes after the interface: addShipAudio looks up the effects switch and its text by name, and
  // skips the binding without an error when they are absent.
  buildShip(world);
  buildShipVibration(world);
  buildShipGauges(world);
  buildReviveRing(world);
  buildBombBursts(world);
  bindWeaponButtons(world);
  // The pickups are built first, as the argument, and their result goes to the track.
  buildTrack(world, buildPickups(world));
  buildBoss(world);
  buildMenus(world);
  buildShop(world);
  buildTutorial(world);
  buildDeviceControlNames(world);
  buildPressRefusals(world);
  buildCameraAndTouchControls(world);
  // Last, because it is laid over backdrops, lights and materials that have to exist by then.
  buildColourEffects(world);
}

// Only hands over the builder functions; no scene is built by these calls.
void registerScenes(vx::World& world) {
  world.scenes().add(kLoaderSceneIndex, kLoaderSceneName, buildLoaderScene);
  world.scenes().add(kGameSceneIndex, "Game", buildGameScene);
  registerComponentTypes(world.componentTypes());
}

}  // namespace game
