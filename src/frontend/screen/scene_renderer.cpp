// Opaque meshes first, near to far, then see-through meshes far to near, then additive glows and
// sprites, which never write depth.
#include "frontend/screen/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

#include "frontend/screen/named_images.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

constexpr float kEmissionStrength = 0.55f;  // emission colours tint, the light still shapes
constexpr float kSpecular = 0.35f;
constexpr float kRim = 0.35f;  // a bright edge keeps dark shapes apart from the dark sky
// Dark hulls (the boss's gunmetal, black rock) get up to this much more rim, fading in below a
// brightness of kDarkBelow, so their outline still shows against the night.
constexpr float kDarkRim = 0.6f;
constexpr float kDarkBelow = 0.35f;
// and a faint cool glow of their own, so their faces turned from the light are not sky-black.
constexpr glm::vec3 kDarkLift{0.07f, 0.09f, 0.16f};
constexpr glm::vec3 kAmbient{0.16f, 0.19f, 0.28f};
constexpr glm::vec3 kDefaultLightDirection{0.3f, -0.8f, 0.5f};
constexpr glm::vec4 kEngineFlame{0.35f, 0.75f, 1.0f, 0.9f};
// In screen heights. Beacons and flares on the scenery sweep past the camera at a few metres.
constexpr float kLargestSprite = 0.3f;
constexpr float kNebulaStrength = 0.4f;
// The nebula's clouds float in a haze of its colour that fills the sky: drawn as the clear colour,
// which costs a software renderer nothing, where a full-screen layer would cost a quarter frame.
constexpr glm::vec3 kNebulaHaze{0.175f, 0.1f, 0.275f};
// Stretched over the screen, the nebula's finest detail spans a dozen pixels or more, and it
// is faint: sampled on the backdrop's coarse grid it looks the same.
constexpr bool kNebulaIsSoft = true;

// Colours on the engine's scale can run far past full intensity (some effects write 0 to 255 as
// they stand); the shaders get them clamped, so a sprite never floods its square and a mediump
// GPU never overflows.
glm::vec4 rgba(const vx::Color& c) {
  return glm::clamp(glm::vec4(c.r, c.g, c.b, c.a), glm::vec4(0.0f), glm::vec4(1.0f));
}
glm::vec3 rgb(const vx::Color& c) {
  return glm::clamp(glm::vec3(c.r, c.g, c.b), glm::vec3(0.0f), glm::vec3(1.0f));
}
// A light's colour times its intensity: a dim light may carry a colour past 1 (0 to 255 with an
// intensity of 1/255), so the product is what is bounded, a little above full white.
glm::vec3 lightColour(const vx::Light& light) {
  constexpr float kBrightest = 1.5f;
  return glm::clamp(glm::vec3(light.color.r, light.color.g, light.color.b) * light.intensity,
                    glm::vec3(0.0f), glm::vec3(kBrightest));
}

using Frustum = std::array<glm::vec4, 6>;

Frustum frustumOf(const glm::mat4& m) {
  auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  Frustum planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                    row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

bool visible(const Frustum& frustum, glm::vec3 centre, float radius) {
  for (const glm::vec4& p : frustum) {
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  }
  return true;
}

// How finely to cut a mesh that spans `pixels` of the screen's height: a sphere a few dozen pixels
// across looks the same with a tenth of its triangles.
MeshDetail detailFor(float pixels) {
  if (pixels < 48.0f) return MeshDetail::Low;
  if (pixels < 160.0f) return MeshDetail::Medium;
  return MeshDetail::Full;
}

float largestScale(const glm::mat4& model) {
  return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                   glm::length(glm::vec3(model[2]))});
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::create(TextureCache& textures, MeshCache& meshes,
                                                     std::string* error) {
  std::unique_ptr<SceneRenderer> renderer(new SceneRenderer(textures, meshes));
  renderer->lit_ = LitPass::create(error);
  if (!renderer->lit_) return nullptr;
  renderer->sprites_ = SpriteBatch::create(error);
  if (!renderer->sprites_) return nullptr;
  renderer->backdrop_ = Backdrop::create();
  renderer->sparse_ = SparseBackdrop::create(error);
  if (!renderer->sparse_) return nullptr;
  renderer->bursts_ = BurstRenderer::create(error);
  if (!renderer->bursts_) return nullptr;
  return renderer;
}

LitMaterial SceneRenderer::material(const vx::MeshRenderer& renderer) {
  const vx::Material& m = renderer.material;
  LitMaterial out;
  out.colour = rgba(m.color);
  out.specular = kSpecular;
  const float brightness = glm::dot(glm::vec3(out.colour), glm::vec3(0.3f, 0.59f, 0.11f));
  const float darkness = std::clamp(1.0f - brightness / kDarkBelow, 0.0f, 1.0f);
  out.rim = kRim + kDarkRim * darkness;
  if (m.hasColor("_EmisColor")) out.emission = rgb(m.getColor("_EmisColor")) * kEmissionStrength;
  if (m.shading == vx::Shading::Lit) out.emission = glm::max(out.emission, kDarkLift * darkness);
  out.emission = glm::mix(out.emission, glm::vec3(1.0f), std::clamp(renderer.flash, 0.0f, 1.0f));
  if (m.mainTexture) {
    out.texture = textures_.game(m.mainTexture);
  } else if (!m.textureName.empty()) {
    out.texture = &textures_.surface(m.textureName);
  }
  out.textureOffset = m.mainTextureOffset;
  out.textureScale = m.mainTextureScale;
  if (m.shading == vx::Shading::Unlit || m.shading == vx::Shading::Glow) {
    // Drawn under the unlit frame (full ambient, no light): colour times texture, as it is.
    out.specular = 0.0f;
    out.rim = 0.0f;
  }
  if (m.shading == vx::Shading::Glow)
    out.colour = glm::vec4(glm::vec3(out.colour) * out.colour.w, 1.0f);
  return out;
}

void SceneRenderer::drawBackdrop(vx::World& world, float sceneScale, SceneStats& stats) {
  GLint viewport[4] = {0, 0, 1, 1};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const glm::vec2 pixels =
      glm::vec2(static_cast<float>(viewport[2]), static_cast<float>(viewport[3])) / sceneScale;
  std::vector<BackdropLayer> layers;
  glm::vec3 haze(0.0f);
  sparse_->begin();
  // Pictures of ours that are mostly black go to the sparse pass when they fit it.
  const auto named = [&](std::string_view name, glm::vec2 offset, glm::vec2 scale, glm::vec4 tint,
                         bool soft = false) {
    const BackdropLayer layer{&textures_.backdrop(name), offset, scale, tint, soft};
    if (!sparse_->add(layer, textures_.backdropCells(name))) layers.push_back(layer);
  };
  if (backdrops_.empty()) {
    // The default sky: two star layers drifting toward the viewer at different speeds over a
    // faint nebula, so the ship seems to fly even on an empty track.
    const float t = static_cast<float>(world.time().time);
    named("starfield", {0.0f, t * 0.01f}, pixels / 420.0f, glm::vec4(0.8f));
    named("nebula", {t * 0.002f, t * 0.004f}, pixels / 900.0f, glm::vec4(0.55f), kNebulaIsSoft);
    haze = 0.55f * kNebulaHaze;
    named("starfield", {0.37f, 0.21f + t * 0.035f}, pixels / 260.0f,
          glm::vec4(0.55f, 0.6f, 0.8f, 1.0f));
  } else {
    for (const Queued& q : backdrops_) {
      const vx::Material& m = q.renderer->material;
      const Texture* texture = m.mainTexture ? textures_.game(m.mainTexture) : nullptr;
      if (texture) {
        layers.push_back({texture, m.mainTextureOffset, m.mainTextureScale, rgba(m.color)});
      } else {
        named(m.textureName.empty() ? "starfield" : m.textureName, m.mainTextureOffset,
              m.mainTextureScale, rgba(m.color));
      }
    }
    // A faint nebula in the first backdrop's glow colour, drifting at a fraction of its scroll, so
    // deep space has some colour and the sky changes mood whenever the scene recolours it.
    const vx::Material& sky = backdrops_.front().renderer->material;
    if (sky.hasColor("_EmisColor")) {
      const glm::vec3 tint = rgb(sky.getColor("_EmisColor")) * kNebulaStrength;
      named("nebula", sky.mainTextureOffset * 0.3f, pixels / 900.0f, glm::vec4(tint, 1.0f),
            kNebulaIsSoft);
      haze = tint * kNebulaHaze;
    }
  }
  if (layers.empty()) {
    // Only sparse layers: they add onto the haze.
    glClearColor(haze.x, haze.y, haze.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  stats.drawCalls += backdrop_->draw(layers);
}

SceneStats SceneRenderer::draw(vx::World& world, glm::ivec2 framebuffer, float scale) {
  SceneStats stats;
  const vx::Object* camera = mainCamera(world);
  const SceneView view = camera ? sceneView(*camera, framebuffer) : defaultSceneView(framebuffer);
  const glm::mat4 viewProjection = view.projection * view.view;
  const Frustum frustum = frustumOf(viewProjection);
  // On-screen height in pixels of one world unit at a depth of one.
  const float pixelsPerUnit = view.projection[1][1] * 0.5f * static_cast<float>(framebuffer.y);

  opaque_.clear();
  blended_.clear();
  glowing_.clear();
  backdrops_.clear();
  for (vx::Object* object : world.objects()) {
    if (!object->activeInHierarchy() || object->destroyRequested()) continue;
    const auto* renderer = object->get<vx::MeshRenderer>();
    if (!renderer || !renderer->enabled()) continue;
    const glm::mat4 model = object->transform().localToWorld();
    if (renderer->material.shading == vx::Shading::Backdrop) {
      backdrops_.push_back({renderer, model, 0.0f});
      continue;
    }
    const glm::vec3 centre(model[3]);
    const float size = largestScale(model);
    if (!visible(frustum, centre, size)) continue;
    const float depth = (viewProjection * glm::vec4(centre, 1.0f)).w;
    const float pixels = depth > 0.0f ? size * pixelsPerUnit / depth : 1e9f;
    const Queued q{renderer, model, glm::length(centre - view.eye), detailFor(pixels)};
    if (renderer->material.shading == vx::Shading::Glow) {
      glowing_.push_back(q);
    } else if (renderer->material.color.a < 0.999f) {
      blended_.push_back(q);
    } else {
      opaque_.push_back(q);
    }
  }

  // The backdrop covers every pixel, so only depth needs clearing. Stencil goes with it: clearing
  // the depth half of a packed depth-stencil buffer alone is a slow masked write per pixel.
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  drawBackdrop(world, scale > 0.0f ? scale : 1.0f, stats);

  LitFrame frame;
  frame.viewProjection = viewProjection;
  frame.cameraPosition = view.eye;
  frame.lightDirection = kDefaultLightDirection;
  frame.ambient = kAmbient;
  frame.fogColour = view.background;
  frame.fogDensity = view.fogDensity;
  frame.fogStart = view.fogStart;
  for (const vx::Light* light : world.findObjectsOfType<vx::Light>()) {
    if (!light->enabled() || light->kind != vx::Light::Kind::Directional) continue;
    frame.lightDirection = light->transform().forward();
    frame.lightColour = lightColour(*light);
    break;
  }
  LitFrame unlit = frame;
  unlit.ambient = glm::vec3(1.0f);
  unlit.lighting = false;

  // Meshes of one kind and detail come together, so each draws in one instanced call; those
  // nearer first within it, so hidden surfaces fail the depth test before they are shaded.
  // Additive glows add up the same in any order. See-through meshes must go far to near, so
  // only neighbours in that order share a call.
  const auto byKind = [](const Queued& a, const Queued& b) {
    const vx::MeshRenderer& x = *a.renderer;
    const vx::MeshRenderer& y = *b.renderer;
    return std::tie(x.material.shading, x.mesh, a.detail, x.material.mainTexture,
                    x.material.textureName, a.distance) <
           std::tie(y.material.shading, y.mesh, b.detail, y.material.mainTexture,
                    y.material.textureName, b.distance);
  };
  std::sort(opaque_.begin(), opaque_.end(), byKind);
  std::sort(blended_.begin(), blended_.end(),
            [](const Queued& a, const Queued& b) { return a.distance > b.distance; });
  std::sort(glowing_.begin(), glowing_.end(), byKind);
  stats.drawCalls += drawGroup(opaque_, Blend::None, frame, unlit);
  // The sparse sky adds onto the clear colour only where no opaque mesh hides it, and
  // see-through meshes show it behind them.
  stats.drawCalls += sparse_->draw();
  stats.drawCalls += drawGroup(blended_, Blend::Alpha, frame, unlit);
  stats.drawCalls += drawGroup(glowing_, Blend::Add, frame, unlit);
  glDepthMask(GL_TRUE);
  stats.meshes = static_cast<int>(opaque_.size() + blended_.size() + glowing_.size());

  drawSprites(world, view, framebuffer, stats);
  stats.drawCalls += bursts_->draw(world, view);
  return stats;
}

void SceneRenderer::beginGroup(const LitFrame& frame, Blend blend) {
  lit_->begin(frame);
  if (blend == Blend::None) return;
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  if (blend == Blend::Alpha) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Add) {
    glBlendFunc(GL_ONE, GL_ONE);
    glDisable(GL_CULL_FACE);
  }
}

void SceneRenderer::prepare() {
  LitFrame lit;
  LitFrame unlit = lit;
  unlit.lighting = false;
  const GpuMesh& box = meshes_.get("box", MeshDetail::Low);
  std::vector<const Texture*> kinds = textures_.kinds();
  kinds.push_back(nullptr);
  // Opaque and see-through meshes lit or not, glows unlit only.
  const std::pair<const LitFrame*, Blend> groups[] = {{&lit, Blend::None},
                                                      {&unlit, Blend::None},
                                                      {&lit, Blend::Alpha},
                                                      {&unlit, Blend::Alpha},
                                                      {&unlit, Blend::Add}};
  for (const auto& [frame, blend] : groups) {
    beginGroup(*frame, blend);
    for (const Texture* texture : kinds) {
      LitMaterial material;
      material.texture = texture;
      lit_->draw(box, glm::mat4(1.0f), material);
    }
  }
  glDepthMask(GL_TRUE);
  const std::vector<Sprite> one = {{glm::vec3(0.0f, 0.0f, 0.5f), 0.5f, glm::vec4(1.0f)}};
  // Both ways a sprite samples: through its mip levels, and magnified.
  SpriteCamera magnifying;
  magnifying.pixelsHigh = 1e6f;
  for (const char* name : {"glow", "reticle", "flare"}) {
    for (const SpriteCamera& camera : {SpriteCamera{}, magnifying})
      sprites_->draw(one, textures_.sprite(name), camera);
  }
  bursts_->prepare();
  // The full-screen backdrop builds its programs as skies need them: most skies are sparse.
  const Texture& stars = textures_.backdrop("starfield");
  sparse_->begin();
  sparse_->add({&stars}, textures_.backdropCells("starfield"));
  sparse_->draw();
}

int SceneRenderer::drawGroup(const std::vector<Queued>& group, Blend blend, const LitFrame& lit,
                             const LitFrame& unlit) {
  int calls = 0;
  const LitFrame* current = nullptr;
  for (std::size_t first = 0; first < group.size();) {
    const vx::MeshRenderer& renderer = *group[first].renderer;
    const LitFrame* wanted = renderer.material.shading == vx::Shading::Lit ? &lit : &unlit;
    if (wanted != current) {
      // The frame changes only where lit and unlit meet.
      current = wanted;
      beginGroup(*current, blend);
    }
    const GpuMesh& mesh = meshes_.get(renderer.mesh, group[first].detail);
    const LitMaterial firstMaterial = material(renderer);
    instances_.clear();
    instances_.push_back(LitPass::instance(group[first].model, firstMaterial));
    std::size_t next = first + 1;
    for (; next < group.size(); ++next) {
      const vx::MeshRenderer& other = *group[next].renderer;
      if (other.material.shading != renderer.material.shading || other.mesh != renderer.mesh ||
          group[next].detail != group[first].detail)
        break;
      const LitMaterial m = material(other);
      if (m.texture != firstMaterial.texture) break;
      instances_.push_back(LitPass::instance(group[next].model, m));
    }
    lit_->drawInstances(mesh, firstMaterial.texture, instances_);
    ++calls;
    first = next;
  }
  return calls;
}

void SceneRenderer::drawSprites(vx::World& world, const SceneView& view, glm::ivec2 framebuffer,
                                SceneStats& stats) {
  std::map<std::tuple<std::string, bool, bool>, std::vector<Sprite>> groups;
  std::vector<Sprite>& glows = groups[{"glow", false, false}];
  const float t = static_cast<float>(world.time().unscaledTime);
  for (vx::Object* object : world.objects()) {
    if (!object->activeInHierarchy() || object->destroyRequested()) continue;
    const auto* sprite = object->get<vx::SpriteRenderer>();
    if (sprite && sprite->enabled()) {
      const glm::vec3 scale = object->transform().lossyScale();
      const float size = std::max(sprite->size.x, sprite->size.y) * std::max(scale.x, scale.y);
      groups[{sprite->sprite, sprite->flipX, sprite->flipY}].push_back(
          {object->transform().position(), size, rgba(sprite->color)});
    }
    const auto* light = object->get<vx::Light>();
    if (light && light->enabled() && light->kind == vx::Light::Kind::Point) {
      glows.push_back({object->transform().position(), std::min(light->range * 0.1f, 60.0f),
                       glm::vec4(glm::min(lightColour(*light), glm::vec3(1.0f)), 0.8f)});
    }
  }
  // Every ship mesh burns at its nozzle (the model's nose is +z, its tail at -0.5).
  for (const Queued& q : opaque_) {
    if (q.renderer->mesh != "ship") continue;
    const float flicker = 1.0f + 0.08f * std::sin(t * 53.0f) + 0.05f * std::sin(t * 31.0f);
    const float scale = largestScale(q.model);
    glows.push_back({glm::vec3(q.model * glm::vec4(0.0f, 0.0f, -0.6f, 1.0f)),
                     scale * 0.9f * flicker, kEngineFlame});
    glows.push_back({glm::vec3(q.model * glm::vec4(0.0f, 0.0f, -0.75f, 1.0f)),
                     scale * 1.6f * flicker, kEngineFlame * glm::vec4(0.5f, 0.6f, 1.0f, 0.5f)});
  }
  const SpriteCamera camera{view.view,      view.projection * view.view,
                            view.eye,       view.fogDensity,
                            view.fogStart,  view.projection[1][1],
                            kLargestSprite, static_cast<float>(framebuffer.y)};
  for (const auto& [key, sprites] : groups) {
    if (sprites.empty()) continue;
    const auto& [name, flipX, flipY] = key;
    // Mirroring leaves the outline as it is: it is the same on both sides of each axis.
    auto outline = outlines_.find(name);
    if (outline == outlines_.end())
      outline = outlines_.emplace(name, spriteOutline(spriteImage(name))).first;
    stats.drawCalls +=
        sprites_->draw(sprites, textures_.sprite(name, flipX, flipY), camera, outline->second);
    stats.sprites += static_cast<int>(sprites.size());
  }
}

}  // namespace vx::screen
