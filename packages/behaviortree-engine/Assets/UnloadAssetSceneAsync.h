#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Assets/AssetSceneAction.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"

namespace BehaviorTree::Engine::Assets {

// Unloads one asset scene loaded through the table.
// - OnStart: reads the name; a name not in the table raises AssetSceneRequestError
//   "The scene <name> is not loaded!" and changes nothing. Otherwise starts the unload of
//   the stored load handle and stores the unload handle under the name.
// - Execute: Running until the unload is done, then Success; an unload that failed is
//   logged and answers Failure.
// - OnEnd: removes the name that OnStart unloads, also when ended before the unload finished.
class UnloadAssetSceneAsync final : public AssetSceneAction {
public:
    UnloadAssetSceneAsync(ReadOnlyPropertyPtr<std::string> sceneName, std::shared_ptr<LoadedScenesState> allAssetScenes)
        : AssetSceneAction(std::move(sceneName), std::move(allAssetScenes)) {}

    void OnStart() override {
        std::string name = SceneName();
        LoadedScenesTable& scenes = Scenes();
        auto entry = scenes.find(name);
        if (entry == scenes.end()) throw AssetSceneRequestError("The scene " + name + " is not loaded!");
        entry->second = ::Engine::SceneManager::Current().AssetCatalogue().UnloadSceneAsync(entry->second, true);
        m_unloading = std::move(name);
        AssetSceneAction::OnStart();
    }

    NodeStatus Execute() override { return HandleStatus("unloaded", false); }

    void OnEnd() override {
        if (m_unloading) {
            if (AllAssetScenes()) AllAssetScenes()->Scenes().erase(*m_unloading);
            m_unloading.reset();
        }
        AssetSceneAction::OnEnd();
    }

private:
    std::optional<std::string> m_unloading;
};

} // namespace BehaviorTree::Engine::Assets
