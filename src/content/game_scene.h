// The game's scenes: the game scene (menu and run share it) and its loader.
#pragma once

namespace vx {
class World;
}

namespace game {

inline constexpr int kLoaderSceneIndex = 0;
inline constexpr const char* kLoaderSceneName = "CheckScene";
inline constexpr int kGameSceneIndex = 1;

// Registers the game's scenes with the world (load one with world.loadScene), and the component
// types they are made of.
void registerScenes(vx::World& world);
// Builds the game scene's objects into the world.
void buildGameScene(vx::World& world);

}  // namespace game
