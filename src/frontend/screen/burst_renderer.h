// Plays every explosion in the scene (objects with a Burst) as one batch of particles. A burst
// takes the colour of what went where it appeared: the nearest mesh that was being removed in
// this frame or the one before, within its reach; its own colour when nothing was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/screen/burst_particles.h"
#include "frontend/screen/gl/particle_batch.h"
#include "frontend/screen/scene_view.h"

namespace vx {
class World;
}

namespace vx::screen {

// A mesh on its way out: where it was and its brightest colour.
struct Remains {
  glm::vec3 at{0.0f};
  glm::vec3 colour{1.0f};
};

// The colour a burst at `at` reaching `reach` shows: the nearest remains within reach (brought up
// to full brightness, so a dark rock still bursts visibly), else `own`.
glm::vec3 burstColour(glm::vec3 own, glm::vec3 at, float reach, const std::vector<Remains>& near);

class BurstRenderer {
 public:
  static std::unique_ptr<BurstRenderer> create(std::string* error);

  // Returns the draw calls made (none when nothing is bursting).
  int draw(vx::World& world, const SceneView& view);
  // One particle into the viewport set, so that a driver compiling pipelines on first use does so
  // now and not at the run's first explosion.
  void prepare();

 private:
  BurstRenderer() = default;
  std::unique_ptr<ParticleBatch> batch_;
  std::vector<Particle> particles_;
  std::vector<Remains> remains_, earlier_;
  std::uint32_t nextSeed_ = 1;
};

}  // namespace vx::screen
