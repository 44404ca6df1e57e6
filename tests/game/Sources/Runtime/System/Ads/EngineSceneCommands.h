/*
 * Connects the asset-scene loader to a real scene manager, so that code which opens and closes
 * scenes through the loader moves scenes the test can look up by name. Each call to the factory
 * function makes a loader with a loaded-scenes state of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"

namespace Client::Runtime::Testing {

// The asset-scene commands straight over the engine's scenes (additive loads, unloads by name),
// and a loader over them.
struct EngineSceneLoads final : BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand {
    Engine::SceneManager* scenes;
    // In the initialiser the inner name is the parameter, not the member. Only its address is
    // kept, so the scene manager must outlive the command.
    explicit EngineSceneLoads(Engine::SceneManager& scenes) : scenes(&scenes) {}
    // Only starts the load: the scene appears in a later frame, so callers have to step the driver
    // before they look for it.
    void Execute(std::string name) override { scenes->LoadSceneAsync(name, Engine::LoadSceneMode::Additive); }
};
struct EngineSceneUnloads final : BehaviorTree::Engine::Assets::IUnloadSceneAsAssetCommand {
    Engine::SceneManager* scenes;
    explicit EngineSceneUnloads(Engine::SceneManager& scenes) : scenes(&scenes) {}
    void Execute(std::string name) override { scenes->UnloadSceneAsync(name); }
};
inline std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> EngineSceneLoader(Engine::SceneManager& scenes) {
    return std::make_shared<BehaviorTree::Engine::Assets::AssetSceneLoader>(std::make_shared<BehaviorTree::Engine::Assets::LoadedScenesState>(),
                                                                             std::make_shared<EngineSceneLoads>(scenes),
                                                                             std::make_shared<EngineSceneUnloads>(scenes));
}

} // namespace Client::Runtime::Testing
