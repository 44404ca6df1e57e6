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
//   its entry removed, and the node answers Failure; so does a name missing from the table.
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
        scenes.emplace(name, std::move(handle));
        AssetSceneAction::OnStart();
    }

    NodeStatus Execute() override { return HandleStatus("loaded", true); }
};

} // namespace BehaviorTree::Engine::Assets
