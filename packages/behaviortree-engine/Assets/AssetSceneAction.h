#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace BehaviorTree::Engine::Assets {

// Base of the nodes that load or unload one asset scene through the table. The name is
// read afresh at every use; a null name property or table raises NullReferenceError.
class AssetSceneAction : public BehaviorAction {
protected:
    AssetSceneAction(ReadOnlyPropertyPtr<std::string> sceneName, std::shared_ptr<LoadedScenesState> allAssetScenes)
        : m_sceneName(std::move(sceneName)), m_allAssetScenes(std::move(allAssetScenes)) {}

    std::string SceneName() const { return ::Engine::Deref(m_sceneName, "Scene name property").Value(); }
    LoadedScenesTable& Scenes() const { return ::Engine::Deref(m_allAssetScenes, "Loaded scenes state").Scenes(); }
    const std::shared_ptr<LoadedScenesState>& AllAssetScenes() const noexcept { return m_allAssetScenes; }

    // The status of the handle filed under the name's current value: Running until it is
    // done, Success when it succeeded. A name missing from the table is logged and answers
    // Failure; so does a handle that failed ("The scene <name> couldn't be <done>: ..."),
    // whose entry is removed when dropFailed is set.
    NodeStatus HandleStatus(const char* done, bool dropFailed) const {
        const std::string name = SceneName();
        LoadedScenesTable& scenes = Scenes();
        auto entry = scenes.find(name);
        if (entry == scenes.end()) {
            ::Engine::Log::Error("The scene {} is not in the table of loaded asset scenes.", name);
            return NodeStatus::Failure;
        }
        const NodeStatus status = Outcome(entry->second, done);
        if (status == NodeStatus::Failure && dropFailed) scenes.erase(entry);
        return status;
    }

    // Running until `handle` is done, Success when it succeeded, else logged and Failure.
    NodeStatus Outcome(const ::Engine::AssetSceneHandle& handle, const char* done) const {
        if (!handle.IsDone()) return NodeStatus::Running;
        if (handle.Status() == ::Engine::AsyncOperationStatus::Succeeded) return NodeStatus::Success;
        ::Engine::Log::Error("The scene {} couldn't be {}: {}", handle.Key(), done,
                             ::Engine::DescribeException(handle.OperationException()));
        return NodeStatus::Failure;
    }

private:
    ReadOnlyPropertyPtr<std::string> m_sceneName;
    std::shared_ptr<LoadedScenesState> m_allAssetScenes;
};

} // namespace BehaviorTree::Engine::Assets
