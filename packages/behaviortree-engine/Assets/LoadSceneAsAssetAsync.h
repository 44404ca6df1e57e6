#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace BehaviorTree::Engine::Assets {

// Loads one asset scene additively and keeps the table up to date.
// - OnStart: reads the name; a name already in the table raises AssetSceneRequestError
//   "The scene <name> is already loaded!" and starts nothing. Otherwise starts the load
//   (additive, activated, priority 100) and enters name -> handle.
// - Execute: looks the handle up under the name's current value: Running until done,
//   Success when it succeeded. A load that failed (unknown key, builder error) is logged,
//   its entry removed, and the node answers Failure; so does a name missing from the table.
// - OnEnd: nothing; an unfinished load goes on and its entry stays.
class LoadSceneAsAssetAsync final : public BehaviorAction {
public:
    LoadSceneAsAssetAsync(ReadOnlyPropertyPtr<std::string> sceneName, std::shared_ptr<LoadedScenesState> allAssetScenes)
        : m_sceneName(std::move(sceneName)), m_allAssetScenes(std::move(allAssetScenes)) {}

    void OnStart() override {
        const std::string name = ::Engine::Deref(m_sceneName, "Scene name property").Value();
        LoadedScenesTable& scenes = ::Engine::Deref(m_allAssetScenes, "Loaded scenes state").Scenes();
        if (scenes.find(name) != scenes.end()) throw AssetSceneRequestError("The scene " + name + " is already loaded!");
        ::Engine::AssetSceneHandle handle = ::Engine::SceneManager::Current().AssetCatalogue().LoadSceneAsync(
            name, ::Engine::LoadSceneMode::Additive, true, 100);
        scenes.emplace(name, std::move(handle));
        BehaviorAction::OnStart();
    }

    NodeStatus Execute() override {
        const std::string name = ::Engine::Deref(m_sceneName, "Scene name property").Value();
        LoadedScenesTable& scenes = ::Engine::Deref(m_allAssetScenes, "Loaded scenes state").Scenes();
        auto entry = scenes.find(name);
        if (entry == scenes.end()) {
            ::Engine::Log::Error("The scene {} is not in the table of loaded asset scenes.", name);
            return NodeStatus::Failure;
        }
        const ::Engine::AssetSceneHandle& handle = entry->second;
        if (!handle.IsDone()) return NodeStatus::Running;
        if (handle.Status() != ::Engine::AsyncOperationStatus::Succeeded) {
            ::Engine::Log::Error("The scene {} couldn't be loaded: {}", name, ::Engine::DescribeException(handle.OperationException()));
            scenes.erase(entry);
            return NodeStatus::Failure;
        }
        return NodeStatus::Success;
    }

private:
    ReadOnlyPropertyPtr<std::string> m_sceneName;
    std::shared_ptr<LoadedScenesState> m_allAssetScenes;
};

} // namespace BehaviorTree::Engine::Assets
