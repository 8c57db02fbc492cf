// Draws the world's scene through its main camera: the backdrop, every active mesh with its
// material (lit, unlit, see-through, glowing), the sprites as additive glows and the ship's engine
// flame, then the explosions. It knows no game object by name: whatever the scene holds is drawn.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/burst_renderer.h"
#include "frontend/screen/gl/backdrop.h"
#include "frontend/screen/gl/lit_pass.h"
#include "frontend/screen/gl/sparse_backdrop.h"
#include "frontend/screen/gl/sprite_batch.h"
#include "frontend/screen/mesh_cache.h"
#include "frontend/screen/scene_view.h"
#include "frontend/screen/texture_cache.h"

namespace vx {
class World;
class MeshRenderer;
}  // namespace vx

namespace vx::screen {

struct SceneStats {
  int drawCalls = 0;
  int meshes = 0;
  int sprites = 0;
};

class SceneRenderer {
 public:
  static std::unique_ptr<SceneRenderer> create(TextureCache& textures, MeshCache& meshes,
                                               std::string* error);

  // Leaves depth testing on and the depth buffer filled; the interface draws after it.
  // `scale` is the share of the screen's resolution `framebuffer` has: the sky is laid out in the
  // screen's pixels, so that its stars and clouds keep their size and spacing at every scale.
  SceneStats draw(vx::World& world, glm::ivec2 framebuffer, float scale = 1.0f);

  // Draws once, into the current viewport, every shader with every blending and texture kind the
  // scene can use, so that a driver compiling them on first use does so now and not in play.
  // What it leaves in the colour and depth buffers is for the caller to clear.
  void prepare();

 private:
  struct Queued {
    const vx::MeshRenderer* renderer;
    glm::mat4 model;
    float distance;
    MeshDetail detail = MeshDetail::Full;
  };
  enum class Blend { None, Alpha, Add };
  int drawGroup(const std::vector<Queued>& group, Blend blend, const LitFrame& lit,
                const LitFrame& unlit);
  void beginGroup(const LitFrame& frame, Blend blend);
  SceneRenderer(TextureCache& textures, MeshCache& meshes) : textures_(textures), meshes_(meshes) {}
  void drawBackdrop(vx::World& world, float sceneScale, SceneStats& stats);
  LitMaterial material(const vx::MeshRenderer& renderer);
  void drawSprites(vx::World& world, const SceneView& view, glm::ivec2 framebuffer,
                   SceneStats& stats);

  TextureCache& textures_;
  MeshCache& meshes_;
  std::unique_ptr<LitPass> lit_;
  std::unique_ptr<SpriteBatch> sprites_;
  std::unique_ptr<Backdrop> backdrop_;
  std::unique_ptr<SparseBackdrop> sparse_;
  std::unique_ptr<BurstRenderer> bursts_;
  std::vector<Queued> opaque_, blended_, glowing_, backdrops_;
  std::vector<LitInstance> instances_;
  std::map<std::string, SpriteOutline, std::less<>> outlines_;  // by sprite name
};

}  // namespace vx::screen
