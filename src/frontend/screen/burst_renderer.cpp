/*
 * Gathers the world's live bursts each frame and draws them as one particle batch. A single walk
 * over the objects in draw() separates meshes being removed from enabled bursts. A burst met for
 * the first time gets its start time, seed and colour fixed there; after that only its age changes
 * what burstParticles makes of it. Removed meshes are kept for one more call in earlier_, so
 * draw() should run once a frame. Both prepare() and draw() use batch_ unchecked, which is why
 * create() returns no renderer without it.
 */
#include "frontend/screen/burst_renderer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/burst.h"
#include "platform/object.h"
#include "platform/render_attributes.h"
#include "platform/world.h"

namespace vx::screen {
namespace {

// Far down the track a burst is drawn at least this big, in lengths of the screen's shorter side,
// so a hit at the horizon still reads as an explosion rather than a speck.
constexpr float kSmallestOnScreen = 0.12f;
// Below this the colour is too dark to brighten into anything but grey noise.
constexpr float kDarkest = 0.02f;

glm::vec3 rgb(const vx::Color& c) {
  return glm::clamp(glm::vec3(c.r, c.g, c.b), glm::vec3(0.0f), glm::vec3(1.0f));
}

float peakOf(glm::vec3 c) { return std::max({c.x, c.y, c.z}); }

glm::vec3 brightest(const vx::Material& m) {
  glm::vec3 colour = rgb(m.color);
  if (m.hasColor("_EmisColor")) {
    const glm::vec3 glow = rgb(m.getColor("_EmisColor"));
    if (peakOf(glow) > peakOf(colour)) colour = glow;
  }
  return colour;
}

}  // namespace

// Compares squared distances, so no root is needed. Remains exactly at `reach` still count, and on
// a tie the later entry in `near` wins. Dividing by the peak keeps the hue: (0.4, 0.2, 0.1)
// becomes (1, 0.5, 0.25).
glm::vec3 burstColour(glm::vec3 own, glm::vec3 at, float reach, const std::vector<Remains>& near) {
  float best = reach * reach;
  const Remains* found = nullptr;
  for (const Remains& r : near) {
    const glm::vec3 d = r.at - at;
    const float distance = glm::dot(d, d);
    if (distance <= best) {
      best = distance;
      found = &r;
    }
  }
  if (!found) return own;
  const float peak = peakOf(found->colour);
  return peak > kDarkest ? found->colour / peak : own;
}

std::unique_ptr<BurstRenderer> BurstRenderer::create(std::string* error) {
  std::unique_ptr<BurstRenderer> renderer(new BurstRenderer());
  renderer->batch_ = ParticleBatch::create(error);
  if (!renderer->batch_) return nullptr;
  return renderer;
}

void BurstRenderer::prepare() {
  const std::vector<Particle> one = {
      {glm::vec3(0.0f, 0.0f, 0.5f), glm::vec3(0.0f, 0.1f, 0.5f), 0.5f, glm::vec3(1.0f)}};
  batch_->draw(one, glm::mat4(1.0f), glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -1.0f));
}

int BurstRenderer::draw(vx::World& world, const SceneView& view) {
  // Has to happen before the early return below: a frame without bursts must still hand its
  // remains on to a burst that appears in the next one.
  std::swap(earlier_, remains_);
  remains_.clear();
  std::vector<vx::Burst*> bursts;
  for (vx::Object* object : world.objects()) {
    if (!object->activeInHierarchy()) continue;
    if (object->destroyRequested()) {
      if (const auto* mesh = object->get<vx::MeshRenderer>(); mesh && mesh->enabled())
        remains_.push_back({object->transform().position(), brightest(mesh->material)});
      continue;
    }
    if (auto* burst = object->get<vx::Burst>(); burst && burst->enabled()) bursts.push_back(burst);
  }
  if (bursts.empty()) return 0;

  const double now = world.time().unscaledTime;
  const glm::mat4 viewProjection = view.projection * view.view;
  const float shorterSide = std::max(view.projection[0][0], view.projection[1][1]);
  particles_.clear();
  for (vx::Burst* burst : bursts) {
    const glm::vec3 at = burst->transform().position();
    // A negative shownAt marks a burst not drawn yet. The colour is settled only now, because the
    // remains it is taken from are gone two frames later.
    if (burst->shownAt < 0) {
      burst->shownAt = now;
      burst->seed = nextSeed_++;
      std::vector<Remains> near = remains_;
      near.insert(near.end(), earlier_.begin(), earlier_.end());
      const glm::vec3 colour = burstColour(rgb(burst->color), at, burst->size, near);
      burst->shownColor = {colour.x, colour.y, colour.z, 1.0f};
    }
    const float depth = std::max((viewProjection * glm::vec4(at, 1.0f)).w, 0.0f);
    // A length s at depth w spans s * scale / w of a screen that is 2 wide in clip units, solved
    // here for s. The shorter side has the larger projection scale. At depth 100 with scale 2 the
    // smallest size is 0.12 * 2 * 100 / 2 = 12; behind the camera it is 0.
    const float smallest = kSmallestOnScreen * 2.0f * depth / shorterSide;
    const BurstShape shape{at,
                           rgb(burst->shownColor),
                           std::max(burst->size, smallest),
                           burst->sparks,
                           burst->seconds,
                           burst->seed};
    burstParticles(shape, static_cast<float>(now - burst->shownAt), particles_);
  }
  return batch_->draw(particles_, view.view, viewProjection, view.eye);
}

}  // namespace vx::screen
