// The loader scene's script.
#include "interface/load_main_level.h"

#include <algorithm>

#include "platform/world.h"

namespace game {

namespace {
constexpr int kGameScene = 1;  // the scene the menu and the run share
}

void LoadMainLevel::start() {
  // A run left while paused or in slow motion must not carry its time scale into the wait.
  world().time().timeScale = 1;
  startedAt_ = world().time().time;
  invoke("LoadGameScene", kDelay);
}

void LoadMainLevel::update() {
  if (!LoadingBar) return;
  const auto waited = static_cast<float>(world().time().time - startedAt_);
  LoadingBar->fillAmount = std::clamp(waited / kDelay, 0.0f, 1.0f);
}

void LoadMainLevel::LoadGameScene() { world().scenes().load(kGameScene); }

void LoadMainLevel::describe(vx::TypeBuilder<LoadMainLevel>& t) {
  t.name("LoadMainLevel")
      .field("LoadingBar", &LoadMainLevel::LoadingBar)
      .op("LoadGameScene", &LoadMainLevel::LoadGameScene);
}

}  // namespace game
