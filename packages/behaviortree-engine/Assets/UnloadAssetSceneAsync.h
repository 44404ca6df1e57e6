#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace BehaviorTree::Engine::Assets {

// Unloads one asset scene loaded through the table.
// - OnStart: reads the name; a name not in the table raises AssetSceneRequestError
//   "The scene <name> is not loaded!" and changes nothing. Otherwise starts the unload of
//   the stored load handle and stores the unload handle under the name.
// - Execute: Running until the unload is done, then Success; an unload that failed is
//   logged and answers Failure.
// - OnEnd: removes the name that OnStart unloads, also when ended before the unload finished.
class UnloadAssetSceneAsync final : public BehaviorAction {
public:
    UnloadAssetSceneAsync(ReadOnlyPropertyPtr<std::string> sceneName, std::shared_ptr<LoadedScenesState> allAssetScenes)
        : m_sceneName(std::move(sceneName)), m_allAssetScenes(std::move(allAssetScenes)) {}

    void OnStart() override {
        std::string name = ::Engine::Deref(m_sceneName, "Scene name property").Value();
        LoadedScenesTable& scenes = ::Engine::Deref(m_allAssetScenes, "Loaded scenes state").Scenes();
        auto entry = scenes.find(name);
        if (entry == scenes.end()) throw AssetSceneRequestError("The scene " + name + " is not loaded!");
        entry->second = ::Engine::SceneManager::Current().AssetCatalogue().UnloadSceneAsync(entry->second, true);
        m_unloading = std::move(name);
        BehaviorAction::OnStart();
    }

    NodeStatus Execute() override {
        const std::string name = ::Engine::Deref(m_sceneName, "Scene name property").Value();
        const LoadedScenesTable& scenes = ::Engine::Deref(m_allAssetScenes, "Loaded scenes state").Scenes();
        auto entry = scenes.find(name);
        if (entry == scenes.end()) {
            ::Engine::Log::Error("The scene {} is not in the table of loaded asset scenes.", name);
            return NodeStatus::Failure;
        }
        const ::Engine::AssetSceneHandle& handle = entry->second;
        if (!handle.IsDone()) return NodeStatus::Running;
        if (handle.Status() != ::Engine::AsyncOperationStatus::Succeeded) {
            ::Engine::Log::Error("The scene {} couldn't be unloaded: {}", name, ::Engine::DescribeException(handle.OperationException()));
            return NodeStatus::Failure;
        }
        return NodeStatus::Success;
    }

    void OnEnd() override {
        if (m_unloading) {
            if (m_allAssetScenes) m_allAssetScenes->Scenes().erase(*m_unloading);
            m_unloading.reset();
        }
        BehaviorAction::OnEnd();
    }

private:
    ReadOnlyPropertyPtr<std::string> m_sceneName;
    std::shared_ptr<LoadedScenesState> m_allAssetScenes;
    std::optional<std::string> m_unloading;
};

} // namespace BehaviorTree::Engine::Assets
