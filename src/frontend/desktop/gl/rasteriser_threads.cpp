/*
 * Sizes the rasteriser's thread pool from the process's CPU affinity and hands it over through the
 * environment; the result of suggestRasteriserThreads must reach settleRasteriserThreads, so that
 * a value the user set is never removed.
 */
#include "frontend/desktop/gl/rasteriser_threads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vx::desktop {
namespace {

constexpr const char* kThreadsVariable = "LP_NUM_THREADS";

}  // namespace

int softwareRasteriserThreads() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  // A failed query counts as one core, giving 2 threads; four usable cores give 8.
  const int usable = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::max(2, 2 * usable);
}

bool suggestRasteriserThreads() {
  if (std::getenv(kThreadsVariable)) return false;
  return setenv(kThreadsVariable, std::to_string(softwareRasteriserThreads()).c_str(), 0) == 0;
}

void settleRasteriserThreads(bool suggested, std::string_view renderer) {
  if (suggested && renderer.find("llvmpipe") == std::string_view::npos) unsetenv(kThreadsVariable);
}

}  // namespace vx::desktop
