#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <utility>

#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"

namespace BehaviorTree::Engine::Assets {

// What the game's trees use to load and unload asset scenes. Every operation builds a node
// and runs nothing.
// - LoadScene / UnloadScene: queue the request with the service and succeed at once; the
//   scene opens or goes later.
// - LoadSceneAsync / UnloadSceneAsync: direct nodes over the shared table, Running until
//   the engine is done.
// - IsSceneLoaded: the table holds the name.
class AssetSceneLoader final {
public:
    AssetSceneLoader(std::shared_ptr<LoadedScenesState> state, std::shared_ptr<ILoadSceneAsAssetCommand> load,
                     std::shared_ptr<IUnloadSceneAsAssetCommand> unload)
        : m_state(std::move(state)), m_load(std::move(load)), m_unload(std::move(unload)) {}

    NodePtr LoadScene(std::string sceneName) const { return CommandExtensions::ExecuteAsNode(m_load, std::move(sceneName)); }
    NodePtr UnloadScene(std::string sceneName) const { return CommandExtensions::ExecuteAsNode(m_unload, std::move(sceneName)); }

    NodePtr LoadSceneAsync(std::string sceneName) const { return AssetsBT::LoadSceneAsync(std::move(sceneName), m_state); }
    NodePtr LoadSceneAsync(ReadOnlyPropertyPtr<std::string> sceneName) const {
        return AssetsBT::LoadSceneAsync(std::move(sceneName), m_state);
    }
    NodePtr UnloadSceneAsync(std::string sceneName) const { return AssetsBT::UnloadSceneAsync(std::move(sceneName), m_state); }
    NodePtr UnloadSceneAsync(ReadOnlyPropertyPtr<std::string> sceneName) const {
        return AssetsBT::UnloadSceneAsync(std::move(sceneName), m_state);
    }

    BehaviorConditionPtr IsSceneLoaded(std::string sceneName) const { return AssetsBT::IsSceneLoaded(std::move(sceneName), m_state); }

private:
    std::shared_ptr<LoadedScenesState> m_state;
    std::shared_ptr<ILoadSceneAsAssetCommand> m_load;
    std::shared_ptr<IUnloadSceneAsAssetCommand> m_unload;
};

} // namespace BehaviorTree::Engine::Assets
