// Every component the game's scenes are made of, and the engine's own, by registered name. A
// component written later joins the list here: a test fails while the scenes use one that is not.
#include "content/component_types.h"

#include "content/bare_name.h"
#include "content/bobbing_pointer.h"
#include "content/bomb_bursts.h"
#include "content/bomb_flash.h"
#include "content/chase_framing.h"
#include "content/clear_of_banner.h"
#include "content/death_cause_line.h"
#include "content/hit_flash.h"
#include "content/landscape_columns.h"
#include "content/loading_progress.h"
#include "content/magnet_field_switch.h"
#include "content/objective_tracker.h"
#include "content/objectives_panel_placement.h"
#include "content/panel_closer.h"
#include "content/paused_title_room.h"
#include "content/press_refusal.h"
#include "content/refused_look.h"
#include "content/replay_offer.h"
#include "content/resolution_switch.h"
#include "content/restart_screen_view.h"
#include "content/revive_ring.h"
#include "content/revived_view.h"
#include "content/run_results_view.h"
#include "content/screen_shake.h"
#include "content/screen_shake_switch.h"
#include "content/shield_guard.h"
#include "content/ship_model_choice.h"
#include "content/ship_vibration.h"
#include "content/shop_labels.h"
#include "content/short_lived.h"
#include "content/showcase_stage.h"
#include "content/steering_button.h"
#include "content/vibration_switch.h"
#include "content/volume_slider.h"
#include "core/barrier.h"
#include "core/game_controller.h"
#include "core/laser_shot.h"
#include "core/magnet_reposition.h"
#include "core/magnet_script.h"
#include "core/missile_contact.h"
#include "core/player.h"
#include "core/shield_script.h"
#include "core/star_enemy_power_ups_mover.h"
#include "core/stars.h"
#include "interface/character_selection.h"
#include "interface/exit_button.h"
#include "interface/level_reload.h"
#include "interface/load_main_level.h"
#include "interface/login_text.h"
#include "interface/lvl_image_handler.h"
#include "interface/manager_extension.h"
#include "interface/menu_handler.h"
#include "interface/random_tips.h"
#include "interface/refresh_stage.h"
#include "interface/scene_activator.h"
#include "interface/start_fire.h"
#include "interface/ui_manager.h"
#include "platform/ad_network.h"
#include "platform/animator.h"
#include "platform/burst.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/component_types.h"
#include "platform/render_attributes.h"
#include "platform/sound.h"
#include "platform/state_poses.h"
#include "platform/widgets.h"
#include "presentation/aimscript.h"
#include "presentation/altas_texture.h"
#include "presentation/animator_glow.h"
#include "presentation/audio_main.h"
#include "presentation/audio_script.h"
#include "presentation/background_color_change.h"
#include "presentation/button_sound.h"
#include "presentation/camer_controlling_script.h"
#include "presentation/change_light.h"
#include "presentation/color_change_on_start.h"
#include "presentation/dekho.h"
#include "presentation/fetch_image.h"
#include "presentation/fetch_name.h"
#include "presentation/follow_player.h"
#include "presentation/left.h"
#include "presentation/left_right_button.h"
#include "presentation/light_color_changer.h"
#include "presentation/locked_look.h"
#include "presentation/main_menu_light.h"
#include "presentation/my_joy_stick.h"
#include "presentation/old_player.h"
#include "presentation/orientation_layout.h"
#include "presentation/pechay_jao.h"
#include "presentation/right.h"
#include "presentation/sides_mover.h"
#include "presentation/toggle_text.h"
#include "presentation/touchcontrols.h"
#include "presentation/track.h"
#include "presentation/verity_textures.h"
#include "presentation/verity_textures1.h"
#include "presentation/view_rotate.h"
#include "presentation/zet_ads_manager.h"
#include "world/background_buildings.h"
#include "world/boss_approach.h"
#include "world/chasing_shot.h"
#include "world/collision_detect.h"
#include "world/destroy.h"
#include "world/destroyer.h"
#include "world/droid_fire.h"
#include "world/enemy_droid_gen.h"
#include "world/enemy_fighter_jet.h"
#include "world/enemy_health.h"
#include "world/enemy_instantiate.h"
#include "world/forward.h"
#include "world/jet_island_script.h"
#include "world/move_life_rotate.h"
#include "world/move_up.h"
#include "world/out_bounds.h"
#include "world/planet_destruction.h"
#include "world/planets_instanciate.h"
#include "world/planets_movements.h"
#include "world/rotation.h"
#include "world/rotator.h"
#include "world/star_movements.h"

namespace game {

// Run from registerScenes once both scenes have their builders. A line here attaches nothing to an
// object; the scene builders do that with Object::add. The template argument is the class itself,
// so a deleted or misspelt class stops the build, while a forgotten one compiles without a word.
// When adding a component, put in its include above and its line in the group it belongs to.
void registerComponentTypes(vx::ComponentTypes& types) {
  // The engine's own: rendering attributes, colliders, widgets, sound, the camera, the advertising
  // network.
  types.add<vx::ads::AdNetwork>();
  // In the game scene this sits on the view camera beside StatePoses, and the two are registered
  // separately, so taking out one line leaves the other half of that pair without its entry.
  types.add<vx::Animator>();
  types.add<vx::Burst>();
  // The game scene's lens hangs on the child object "View Camera", not on the rig named "Main
  // Camera", which only carries it along.
  types.add<vx::Camera>();
  types.add<vx::SphereCollider>();
  types.add<vx::BoxCollider>();
  types.add<vx::CapsuleCollider>();
  // HitFlash keeps references to these to make a struck object glow, so an object without one has
  // nothing for the flash to light.
  types.add<vx::MeshRenderer>();
  types.add<vx::SpriteRenderer>();
  types.add<vx::Light>();
  // One type serves three uses in the interface code: the click sounds' object, the looping music
  // and the ship's own effects. Each of those objects has its own instance.
  types.add<vx::AudioSource>();
  types.add<vx::StatePoses>();
  // OrientationLayout takes the upright placing from this component when a HUD widget is built, so
  // a widget needs its UiRect before its turning is set up.
  types.add<vx::UiRect>();
  types.add<vx::Text>();
  // Doubles as a gauge: the missile button fills radially from an amount of 0, and the power timer
  // fills horizontally.
  types.add<vx::Image>();
  // Shows a whole texture, which is how the painted counter icons reach the score bar; Image is
  // used for the filled gauges instead.
  types.add<vx::RawImage>();
  // Buttons are bound to a component and a method name given as text, such as "MusicOnOff" on
  // AudioMain. A renamed method therefore has to be followed up in the strings that name it.
  types.add<vx::Button>();
  types.add<vx::PointerBindings>();
  // The core run.
  types.add<Barrier>();
  types.add<GameController>();
  types.add<LaserShot>();
  types.add<MagnetReposition>();
  // The class name starts with a small letter, as do lvlImageHandler, collisionDetect, moveUp,
  // aimscript, dekho, pechayJao and sidesMover below. C++ tells the cases apart, so each must be
  // spelt as its class is declared.
  types.add<magnetScript>();
  types.add<MissileContact>();
  // DeathCauseLine reads dead and deathCause from this component through a reference to it, so the
  // death screen depends on the ship's own state and keeps no copy.
  types.add<Player>();
  types.add<ShieldScript>();
  types.add<StarEnemyPowerUpsMover>();
  types.add<Stars>();
  // The interface, progression and flow.
  types.add<CharacterSelection>();
  types.add<ExitButton>();
  types.add<LevelReload>();
  types.add<LoadMainLevel>();
  types.add<LoginText>();
  types.add<lvlImageHandler>();
  // Added to the same "UIManager" object as UIManager itself. This one holds the message banner,
  // while UIManager holds the counters, weapon panels, timer and pause button.
  types.add<ManagerExtension>();
  types.add<MenuHandler>();
  types.add<RandomTips>();
  types.add<RefreshStage>();
  types.add<SceneActivator>();
  types.add<StartFire>();
  types.add<UIManager>();
  // Enemies, hazards and the world.
  types.add<BackgroundBuildings>();
  types.add<BossApproach>();
  types.add<ChasingShot>();
  types.add<collisionDetect>();
  types.add<Destroy>();
  types.add<Destroyer>();
  types.add<DroidFire>();
  types.add<EnemyDroidGen>();
  types.add<EnemyFighterJet>();
  types.add<EnemyHealth>();
  types.add<EnemyInstantiate>();
  types.add<Forward>();
  types.add<JetIslandScript>();
  types.add<MoveLifeRotate>();
  types.add<moveUp>();
  types.add<OutBounds>();
  types.add<PlanetDestruction>();
  types.add<PlanetsInstanciate>();
  types.add<PlanetsMovements>();
  types.add<Rotation>();
  types.add<Rotator>();
  types.add<StarMovements>();
  // Presentation, controls, sound and services (the older ship controller among them).
  types.add<aimscript>();
  types.add<AltasTexture>();
  types.add<AnimatorGlow>();
  // Sits beside the looping music and answers the MUSIC switch. AudioScript, next in the list,
  // sits on the ship with the effect clips and answers the FX switch, so the two are not
  // interchangeable.
  types.add<AudioMain>();
  types.add<AudioScript>();
  types.add<BackgroundColorChange>();
  types.add<ButtonSound>();
  types.add<CamerControllingScript>();
  types.add<ChangeLight>();
  types.add<ColorChangeOnStart>();
  types.add<dekho>();
  types.add<FetchImage>();
  types.add<FetchName>();
  types.add<FollowPlayer>();
  types.add<Left>();
  types.add<LeftRightButton>();
  types.add<LightColorChanger>();
  types.add<LockedLook>();
  types.add<MainMenuLight>();
  types.add<MyJoyStick>();
  types.add<OldPlayer>();
  // Holds two placings for a widget, upright and on its side. A widget that lacks this component
  // stays where it was built.
  types.add<OrientationLayout>();
  types.add<pechayJao>();
  types.add<Right>();
  types.add<sidesMover>();
  types.add<ToggleText>();
  types.add<Touchcontrols>();
  types.add<Track>();
  // VerityTextures and VerityTextures1 are two classes with a header each, so both lines are
  // needed.
  types.add<VerityTextures>();
  types.add<VerityTextures1>();
  types.add<ViewRotate>();
  types.add<ZetAdsManager>();
  // The scenes' own helpers.
  types.add<BareName>();
  types.add<BobbingPointer>();
  types.add<BombBursts>();
  types.add<BombFlash>();
  types.add<ChaseFraming>();
  // Overrides lateUpdate rather than update, and keeps an offset for each object it handles, so
  // its state is per instance.
  types.add<ClearOfBanner>();
  // The class's describe gives the name as a string literal, apart from the C++ identifier.
  // Renaming the class alone leaves that name as it was, and the fields "ship" and "line" are
  // named the same way.
  types.add<DeathCauseLine>();
  types.add<HitFlash>();
  types.add<LandscapeColumns>();
  types.add<LoadingProgress>();
  types.add<MagnetFieldSwitch>();
  types.add<ObjectiveTracker>();
  types.add<ObjectivesPanelPlacement>();
  types.add<PanelCloser>();
  // No include above is named after this class, so its declaration arrives through another header.
  // An include that seems to serve a single component may be needed for more than one.
  types.add<RefusalNote>();
  types.add<PressRefusal>();
  types.add<RefusedLook>();
  types.add<ReplayOffer>();
  types.add<ResolutionSwitch>();
  types.add<RestartScreenView>();
  types.add<PausedTitleRoom>();
  types.add<ReviveRing>();
  types.add<RevivedView>();
  types.add<RunResultsView>();
  // ScreenShake is the component on the view camera; ScreenShakeSwitch is a class of its own with
  // its own header, and needs its own line.
  types.add<ScreenShake>();
  types.add<ScreenShakeSwitch>();
  types.add<ShieldGuard>();
  types.add<ShipModelChoice>();
  types.add<ShipVibration>();
  // StarsOwnedLabel and ShownShipLabel have no headers of their own name here either, so check
  // where they are declared before trimming the includes.
  types.add<StarsOwnedLabel>();
  types.add<ShownShipLabel>();
  types.add<ShortLived>();
  types.add<ShowcaseStage>();
  types.add<SteeringButton>();
  types.add<VibrationSwitch>();
  types.add<VolumeSlider>();
}

}  // namespace game
