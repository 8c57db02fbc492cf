#include "content/ship.h"

#include <string>

#include "content/burst_look.h"
#include "content/death_cause_line.h"
#include "content/interface_content.h"
#include "content/magnet_field_switch.h"
#include "content/paused_title_room.h"
#include "content/replay_offer.h"
#include "content/restart_screen_view.h"
#include "content/run_results_view.h"
#include "content/shield_guard.h"
#include "content/short_lived.h"
#include "content/widget_kit.h"
#include "core/laser_shot.h"
#include "core/magnet_script.h"
#include "core/missile_contact.h"
#include "core/player.h"
#include "core/star_enemy_power_ups_mover.h"
#include "interface/ui_manager.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/sound.h"
#include "platform/widgets.h"
#include "platform/world.h"
#include "presentation/orientation_layout.h"

namespace game {

namespace {
// The hull lies across the track (along x) so wide things touch it before they pass.
constexpr float kHullRadius = 9;
constexpr float kHullLength = 44;
// The shield reaches well beyond the hull, so threats meet it several fixed steps earlier.
constexpr float kShieldRadius = 40;
// The magnet's reach: a wide ball ahead of the ship, switched on only during the effect.
constexpr float kMagnetReachRadius = 160;
constexpr float kMagnetReachAhead = 140;
constexpr float kMissileRadius = 6;
constexpr float kLaserShotRadius = 4;
constexpr float kLaserShotSpeed = 600;
constexpr float kLaserShotLifetime = 3;
constexpr float kBlastSeconds = 1.5f;
constexpr float kExplosionSeconds = 1;
constexpr int kBurstSparks = 28;
constexpr float kEndGameSoundSeconds = 4;

vx::MeshRenderer& look(vx::Object& object, std::string mesh, vx::Color colour, vx::Color glow,
                       vx::Shading shading = vx::Shading::Lit) {
  auto& renderer = object.add<vx::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material.color = colour;
  renderer.material.shading = shading;
  renderer.material.setColor("_EmisColor", glow);
  return renderer;
}

// A model lying along the parent's forward axis (the long meshes stand along y).
void lengthwiseModel(vx::World& world, vx::Object& parent, std::string mesh, vx::Color colour,
                     vx::Color glow, vx::Vec3 scale, vx::Shading shading) {
  vx::Object& model = world.create("Model", &parent);
  look(model, std::move(mesh), colour, glow, shading);
  model.transform().setLocalRotation(vx::eulerDegrees({90, 0, 0}));
  model.transform().setLocalScale(scale);
}

// A camera-facing glow riding with `parent`, `size` units across, `behind` units back along it.
void glowBehind(vx::World& world, vx::Object& parent, std::string name, float size, float behind,
                vx::Color colour) {
  vx::Object& light = world.create(std::move(name), &parent);
  light.transform().setLocalPosition({0, 0, -behind});
  auto& glow = light.add<vx::SpriteRenderer>();
  glow.color = colour;
  glow.size = {size, size};
}

vx::Object& burst(vx::World& world, std::string name, float size, vx::Color colour, float seconds) {
  vx::Object& blast = world.createTemplate(std::move(name));
  burstLook(blast, colour, size, kBurstSparks, seconds);
  blast.add<ShortLived>().seconds = seconds;
  return blast;
}

vx::Object& buildBlast(vx::World& world) {
  vx::Object& blast = burst(world, "Blast", 60, vx::Color::fromBytes(255, 150, 40), kBlastSeconds);
  auto& boom = blast.add<vx::AudioSource>();
  boom.clip = {"explosion"};
  boom.playOnAwake = true;
  return blast;
}

vx::Object& buildEndGameSound(vx::World& world) {
  vx::Object& sound = world.createTemplate("EndGameSound");
  look(sound, "sphere", vx::Color::fromBytes(60, 10, 10), vx::Color::fromBytes(120, 20, 10),
       vx::Shading::Glow);
  sound.transform().setLocalScale({2, 2, 2});
  auto& source = sound.add<vx::AudioSource>();
  source.clip = {"end_game"};
  source.playOnAwake = true;
  sound.add<ShortLived>().seconds = kEndGameSoundSeconds;
  return sound;
}

vx::Object& buildMissile(vx::World& world) {
  vx::Object& missile = world.createTemplate("Missile");
  missile.setTag("Missile");
  lengthwiseModel(world, missile, "capsule", vx::Color::fromBytes(235, 235, 245),
                  vx::Color::fromBytes(255, 150, 40), {5, 18, 5}, vx::Shading::Lit);
  // Its exhaust: a hot core at the tail and a fainter plume trailing off behind it.
  glowBehind(world, missile, "Exhaust", 20, 10, vx::Color::fromBytes(255, 170, 70, 220));
  glowBehind(world, missile, "Trail", 30, 24, vx::Color::fromBytes(255, 100, 20, 130));
  glowBehind(world, missile, "Smoke", 36, 44, vx::Color::fromBytes(255, 70, 10, 70));
  auto& body = missile.add<vx::SphereCollider>();
  body.isTrigger = true;
  body.radius = kMissileRadius;
  missile.add<vx::AudioSource>();
  auto& hit = missile.add<MissileContact>();
  hit.Explosion =
      burst(world, "Explosion", 48, vx::Color::fromBytes(255, 200, 80), kExplosionSeconds);
  hit.Blast = {"explosion"};
  // Flies by the track mover's missile rule and leaves by its timed removal.
  missile.add<StarEnemyPowerUpsMover>();
  return missile;
}

vx::Object& buildLaserShot(vx::World& world) {
  vx::Object& shot = world.createTemplate("Rocket");
  shot.setTag("Rocket");
  lengthwiseModel(world, shot, "capsule", vx::Color::fromBytes(40, 200, 255),
                  vx::Color::fromBytes(20, 200, 255), {3, 44, 3}, vx::Shading::Glow);
  glowBehind(world, shot, "Beam", 26, 0, vx::Color::fromBytes(40, 220, 255, 200));
  // Solid, so enemies take it as a hit they can count down their health with.
  shot.add<vx::SphereCollider>().radius = kLaserShotRadius;
  auto& flight = shot.add<LaserShot>();
  flight.speed = kLaserShotSpeed;
  flight.lifetime = kLaserShotLifetime;
  return shot;
}

vx::Object& buildShieldBubble(vx::World& world, vx::Object& ship, vx::Object& blast) {
  vx::Object& bubble = world.create("ShieldBubble", &ship);
  look(bubble, "sphere", vx::Color::fromBytes(90, 200, 255, 70), vx::Color::fromBytes(60, 180, 255),
       vx::Shading::Glow);
  bubble.transform().setLocalScale({2 * kShieldRadius, 2 * kShieldRadius, 2 * kShieldRadius});
  // The collider is sized in world units, so it undoes the bubble's scale.
  auto& reach = bubble.add<vx::SphereCollider>();
  reach.isTrigger = true;
  reach.radius = 0.5f;
  bubble.add<ShieldGuard>().Blast = blast;
  bubble.setActive(false);
  return bubble;
}

void buildMagnetReach(vx::World& world, vx::Object& ship, Player& player) {
  vx::Object& reach = world.create("MagnetField", &ship);
  reach.transform().setLocalPosition({0, 0, kMagnetReachAhead});
  auto& volume = reach.add<vx::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = kMagnetReachRadius;
  reach.add<magnetScript>();
  reach.add<MagnetFieldSwitch>().ship = player;
}

// Where a part of the pause and death card goes upright and on a screen on its side.
void turns(vx::Object& part, OrientationLayout::Placing landscape) {
  auto& layout = part.add<OrientationLayout>();
  const auto* rect = part.get<vx::UiRect>();
  layout.portrait = {rect->anchor, rect->pivot, rect->offset, rect->size};
  layout.landscape = landscape;
}

vx::Object& actionButton(vx::World& world, std::string name, vx::Object& parent, float top,
                         vx::Color colour, std::string text) {
  return kit::textButton(world, std::move(name), parent,
                         {{0.5f, 0}, {0.5f, 0}, {0, top}, {620, 140}}, colour, std::move(text), 56)
      .object();
}

void bindClick(vx::Object& button, UIManager* ui, std::string operation) {
  if (!ui) return;
  if (auto* click = button.get<vx::Button>()) click->bind(*ui, std::move(operation));
}

// The screen shared by the pause and the death: the resume button while the ship lives, the
// revive offer once it is dead, and the ways out of the run under both.
vx::Object& buildRestartScreen(vx::World& world, Player& player) {
  vx::Object* managerObject = world.find("UIManager");
  UIManager* ui = managerObject ? managerObject->get<UIManager>() : nullptr;

  vx::Object& screen = world.create("RestartScreen");
  screen.add<vx::UiRect>().stretch = true;
  kit::backdrop(screen, vx::Color::fromBytes(4, 6, 20, 190));
  vx::Object& card =
      kit::widget(world, "Card", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 34}, {860, 1160}});
  kit::backdrop(card, vx::Color::fromBytes(14, 22, 56, 230));
  // On its side the screen is half as tall: the offer (or the resume) on the left, the results
  // and the ways out on the right, the title "Paused" in the open between them, and the
  // objectives still fit under the card.
  turns(card, {{0.5f, 0}, {0.5f, 0}, {0, 170}, {1880, 540}});

  vx::Object& pauseActions =
      kit::widget(world, "RestartPanel", card, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {780, 420}});
  vx::Object& breather =
      kit::widget(world, "Breather", pauseActions, {{0.5f, 0}, {0.5f, 0}, {0, 0}, {780, 60}});
  kit::label(breather, "Take a breath, pilot.", 44, vx::Color::fromBytes(200, 210, 235)).alignment =
      vx::TextAlign::UpperCenter;
  turns(pauseActions, {{0, 0}, {0, 0}, {40, 40}});
  vx::Object& resume = actionButton(world, "ResumeButton", pauseActions, 150,
                                    vx::Color::fromBytes(30, 110, 200, 240), "RESUME");
  bindClick(resume, ui, "PauseButton");
  if (ui) {
    auto& room = card.add<PausedTitleRoom>();
    room.ui = *ui;
    room.lines = {vx::Ref<vx::Object>(breather), vx::Ref<vx::Object>(resume)};
  }

  vx::Object& useLife =
      kit::widget(world, "UseLife", card, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {780, 420}});
  kit::backdrop(useLife, vx::Color::fromBytes(30, 90, 60, 150));
  turns(useLife, {{0, 0}, {0, 0}, {40, 40}});
  vx::Object& title =
      kit::widget(world, "DeathTitle", useLife, {{0.5f, 0}, {0.5f, 0}, {0, 14}, {760, 74}});
  kit::label(title, "SHIP DESTROYED", 60, kit::kDestructionColour);
  // What destroyed it, in a line of its own under the title.
  auto& cause = useLife.add<DeathCauseLine>();
  cause.ship = player;
  cause.line = kit::textAt(world, "DeathCause", useLife, {{0.5f, 0}, {0.5f, 0}, {0, 88}, {760, 50}},
                           "", 36, kit::kWhite);
  vx::Object& cost =
      kit::widget(world, "LivesRequiresText", useLife, {{0.5f, 0}, {0.5f, 0}, {0, 138}, {760, 80}});
  vx::Text& costText = kit::label(cost, "Use 1", 70, kit::kKryptoniteColour);
  vx::Object& caption =
      kit::widget(world, "ReviveCaption", useLife, {{0.5f, 0}, {0.5f, 0}, {0, 214}, {760, 44}});
  kit::label(caption, "kryptonite to fly on", 34, vx::Color::fromBytes(200, 210, 235));
  bindClick(actionButton(world, "ReviveButton", useLife, 270,
                         vx::Color::fromBytes(40, 150, 80, 240), "REVIVE"),
            ui, "ResumeButton");

  // The run so far under both halves: what a death ended, or where a pause stands.
  vx::Object& results =
      kit::widget(world, "RunResults", card, {{0.5f, 0}, {0.5f, 0}, {0, 480}, {780, 280}});
  kit::backdrop(results, vx::Color::fromBytes(255, 255, 255, 18));
  turns(results, {{1, 0}, {1, 0}, {-40, 40}});
  vx::Text& figures = kit::childText(world, "Figures", results, "", 42, kit::kWhite);
  if (ui) {
    auto& view = results.add<RunResultsView>();
    view.ui = *ui;
    view.summary = figures;
  }

  vx::Object& restart = actionButton(world, "RestartButton", card, 800,
                                     vx::Color::fromBytes(150, 70, 30, 240), "RESTART");
  turns(restart, {{1, 0}, {1, 0}, {-520, 360}, {300, 140}});
  bindClick(restart, ui, "Restart_Button_Game");
  // MENU shares its row with WATCH (the run just played, again).
  vx::Object& menu =
      actionButton(world, "MenuButton", card, 980, vx::Color::fromBytes(60, 64, 110, 240), "MENU");
  menu.get<vx::UiRect>()->offset = {-165, 980};
  menu.get<vx::UiRect>()->size = {290, 140};
  turns(menu, {{1, 0}, {1, 0}, {-300, 360}, {200, 140}});
  bindClick(menu, ui, "Main_Menu");
  vx::Object& watch = watchButton(world, "WatchButton", card, {0.5f, 0}, {165, 980}, {290, 140},
                                  "WATCH", 48, kWatchLastRun);
  turns(watch, {{1, 0}, {1, 0}, {-40, 360}, {240, 140}});

  auto& view = screen.add<RestartScreenView>();
  view.ship = player;
  view.pauseActions = pauseActions;
  player.restartScreen = screen;
  player.useLife = useLife;
  if (ui) {
    ui->RestartPanel = pauseActions;
    ui->LivesRequiresText = costText;
    // Refusing a revive opens the low-kryptonite panel over this screen.
    if (ui->lowKryptonitePannel) ui->lowKryptonitePannel->setParent(&screen, false);
  }
  useLife.setActive(false);
  screen.setActive(false);
  return screen;
}

}  // namespace

vx::Object& buildShip(vx::World& world) {
  // Several parts find the ship by this name as well as by its tag.
  vx::Object& ship = world.create("Player");
  ship.setTag("Player");
  ship.transform().setPosition({0, -300, 35});

  auto& hull = ship.add<vx::CapsuleCollider>();
  hull.isTrigger = true;
  hull.direction = 0;
  hull.radius = kHullRadius;
  hull.height = kHullLength;

  vx::Object& model = world.create("Vehicle", &ship);
  look(model, "ship", vx::Color::fromBytes(175, 185, 205), vx::Color::fromBytes(20, 70, 190));
  // About as wide as its hull collider, so a touch on screen is a touch in play.
  model.transform().setLocalScale({24, 24, 24});
  model.add<vx::Animator>();

  vx::Object& aim = world.create("Aim", &ship);
  aim.transform().setLocalPosition({0, 0, 120});
  auto& reticle = aim.add<vx::SpriteRenderer>();
  reticle.sprite = "reticle";
  reticle.color = vx::Color::fromBytes(120, 255, 160, 200);
  reticle.size = {26, 26};
  aim.setActive(false);

  vx::Object& fire = world.create("GetFire", &ship);
  auto& flames = fire.add<vx::SpriteRenderer>();
  flames.sprite = "glow";
  flames.color = vx::Color::fromBytes(255, 120, 30, 230);
  flames.size = {70, 70};
  fire.setActive(false);

  vx::Object& blast = buildBlast(world);
  auto& player = ship.add<Player>();
  player.setEnabled(false);  // switched on when the player picks the controls
  player.vehicle = model;
  player.aim = aim;
  player.GetFire = fire;
  player.Shield = buildShieldBubble(world, ship, blast);
  player.Blast = blast;
  player.EndGameSound = buildEndGameSound(world);
  player.missele = buildMissile(world);
  player.Rocket = buildLaserShot(world);
  buildRestartScreen(world, player);
  buildMagnetReach(world, ship, player);
  addShipAudio(ship);
  return ship;
}

}  // namespace game
