// Frames per second of the window's renderers on a crowded track: the game scene plus a few
// hundred meshes and glows flowing toward the ship, drawn at the window's size for a number of
// frames, with BURSTS of the game's explosions going off at once every half second (a bomb).
// Prints the frame rate and the draw calls per frame, and saves the last frame when given a file
// name, to compare the pictures of two builds. A size such as 1280x960@0.5 draws the scene at that
// share of the window's resolution, as the game's --render-scale does.
//   desktop_fps_bench [WIDTHxHEIGHT[@SCALE]] [FRAMES] [OBJECTS] [BURSTS] [SCREENSHOT.png]
#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "content/game_scene.h"
#include "content/run_start.h"
#include "frontend/desktop/gl/screenshot.h"
#include "frontend/desktop/window.h"
#include "frontend/screen/mesh_cache.h"
#include "frontend/screen/scaled_scene.h"
#include "frontend/screen/scene_renderer.h"
#include "frontend/screen/texture_cache.h"
#include "frontend/screen/ui_renderer.h"
#include "frontend/screen/widget_pointer.h"
#include "platform/behaviour.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace {

// Comes down the track like the game's objects and starts again far ahead once past the ship.
class Flow : public vx::Behaviour<Flow> {
 public:
  float speed = 150;
  void update() override {
    vx::Transform& t = transform();
    t.translate({0, 0, -speed * world().time().deltaTime}, vx::Space::World);
    t.rotate({0, 40 * world().time().deltaTime, 0});
    if (t.position().z < -100) t.translate({0, 0, 1100}, vx::Space::World);
  }
  static void describe(vx::TypeBuilder<Flow>& t) { t.name("Flow"); }
};

void crowd(vx::World& world, int count) {
  const char* meshes[] = {"asteroid", "jelly", "droid", "star", "sphere", "ship"};
  for (int i = 0; i < count; ++i) {
    vx::Object& object = world.create("Thing");
    object.transform().setPosition(
        {world.random().range(-150.0f, 150.0f), -300, world.random().range(0.0f, 1000.0f)});
    const float size = world.random().range(10.0f, 30.0f);
    object.transform().setLocalScale({size, size, size});
    auto& mesh = object.add<vx::MeshRenderer>();
    mesh.mesh = meshes[i % 6];
    mesh.material.color = vx::randomColorHsv(world.random(), 0, 1, 0.3f, 0.7f, 0.6f, 1);
    mesh.material.setColor("_EmisColor",
                           vx::randomColorHsv(world.random(), 0, 1, 0.8f, 1, 0.2f, 0.5f));
    object.add<Flow>().speed = world.random().range(50.0f, 230.0f);
    if (i % 2 == 0) {
      vx::Object& glow = world.create("Glow", &object);
      auto& sprite = glow.add<vx::SpriteRenderer>();
      sprite.color = vx::Color::fromBytes(255, 200, 90, 200);
      sprite.size = {2, 2};
    }
  }
}

// The game's own explosion templates, spread over the track ahead like a bomb's victims.
void burst(vx::World& world, int count) {
  const char* names[] = {"ExplosionMobile", "Blast", "Explosion"};
  for (int i = 0; i < count; ++i) {
    const vx::Object* blast = world.findTemplate(names[i % 3]);
    if (!blast) continue;
    world.instantiate(
        *blast, {world.random().range(-150.0f, 150.0f), -300, world.random().range(100.0f, 900.0f)},
        vx::identityRotation());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1280, height = 720, frames = 600, objects = 300, bursts = 0;
  float scale = 1;
  if (argc > 1) std::sscanf(argv[1], "%dx%d@%f", &width, &height, &scale);
  if (argc > 2) frames = std::atoi(argv[2]);
  if (argc > 3) objects = std::atoi(argv[3]);
  if (argc > 4) bursts = std::atoi(argv[4]);
  const std::string screenshot = argc > 5 ? argv[5] : "";
  std::string error;
  auto window = vx::desktop::Window::open({width, height, false, "fps bench", true, false}, &error);
  if (!window) {
    std::cerr << error << '\n';
    return 1;
  }
  vx::World world;
  game::registerScenes(world);
  world.loadScene(game::kGameSceneIndex);
  game::startRun(world, game::Controls::Buttons);
  crowd(world, objects);
  vx::screen::TextureCache textures;
  vx::screen::MeshCache meshes(nullptr);
  auto scene = vx::screen::SceneRenderer::create(textures, meshes, &error);
  auto ui = vx::screen::UiRenderer::create(textures, &error);
  if (!scene || !ui) {
    std::cerr << error << '\n';
    return 1;
  }
  vx::screen::WidgetPointer pointer;
  vx::screen::ScaledScene scaled;
  const glm::ivec2 size = window->framebufferSize();
  world.resizeScreen(size.x, size.y);
  long long drawCalls = 0, meshesDrawn = 0;
  auto start = std::chrono::steady_clock::now();
  constexpr int kWarmUp = 30;
  for (int frame = 0; frame < frames + kWarmUp; ++frame) {
    if (frame == kWarmUp) start = std::chrono::steady_clock::now();
    window->pollEvents();
    if (bursts > 0 && frame % 30 == 0) burst(world, bursts);
    world.frame(1.0f / 60);
    const vx::screen::SceneStats stats = scaled.draw(*scene, world, size, scale);
    const int uiCalls = ui->draw(world, size, pointer);
    if (frame + 1 == frames + kWarmUp && !screenshot.empty() &&
        !vx::desktop::saveScreenshot(screenshot, size.x, size.y, &error))
      std::cerr << error << '\n';
    window->swapBuffers();
    if (frame >= kWarmUp) {
      drawCalls += stats.drawCalls + uiCalls;
      meshesDrawn += stats.meshes;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%dx%d at scale %.2f, %d objects, %d bursts: %.1f fps, %.1f draw calls a frame, %.1f meshes "
      "drawn\n",
      size.x, size.y, static_cast<double>(scale), objects, bursts, frames / seconds,
      static_cast<double>(drawCalls) / frames, static_cast<double>(meshesDrawn) / frames);
  return 0;
}
