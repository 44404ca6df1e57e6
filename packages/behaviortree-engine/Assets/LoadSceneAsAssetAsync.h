#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Assets/AssetSceneAction.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"

namespace BehaviorTree::Engine::Assets {

// Loads one asset scene additively and keeps the table up to date.
// - OnStart: reads the name; a name already in the table raises AssetSceneRequestError
//   "The scene <name> is already loaded!" and starts nothing. Otherwise starts the load
//   (additive, activated, priority 100) and enters name -> handle.
// - Execute: looks the handle up under the name's current value: Running until done,
//   Success when it succeeded. A load that failed (unknown key, builder error) is logged,
//   its entry removed, and the node answers Failure. When the name has left the table (an
//   unload asked for during the load ended), the node answers by its own load's handle.
// - OnEnd: nothing; an unfinished load goes on and its entry stays.
class LoadSceneAsAssetAsync final : public AssetSceneAction {
public:
    LoadSceneAsAssetAsync(ReadOnlyPropertyPtr<std::string> sceneName, std::shared_ptr<LoadedScenesState> allAssetScenes)
        : AssetSceneAction(std::move(sceneName), std::move(allAssetScenes)) {}

    void OnStart() override {
        const std::string name = SceneName();
        LoadedScenesTable& scenes = Scenes();
        if (scenes.find(name) != scenes.end()) throw AssetSceneRequestError("The scene " + name + " is already loaded!");
        ::Engine::AssetSceneHandle handle = ::Engine::SceneManager::Current().AssetCatalogue().LoadSceneAsync(
            name, ::Engine::LoadSceneMode::Additive, true, 100);
        m_handle = handle;
        scenes.emplace(name, std::move(handle));
        AssetSceneAction::OnStart();
    }

    NodeStatus Execute() override {
        if (m_handle.IsValid() && !Scenes().contains(SceneName())) return Outcome(m_handle, "loaded");
        return HandleStatus("loaded", true);
    }

    void OnEnd() override {
        m_handle = {};
        AssetSceneAction::OnEnd();
    }

private:
    ::Engine::AssetSceneHandle m_handle; // of the current run's load
};

} // namespace BehaviorTree::Engine::Assets
