/*
 * Builds the behavior tree nodes that load, unload or check one asset scene. The overloads taking
 * a plain name wrap it and forward to the property overloads, so each node type is created in one
 * place. Nodes see each other's scenes only when they are given the same table.
 */
#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>

#include "packages/behaviortree-engine/Assets/IsAssetSceneLoaded.h"
#include "packages/behaviortree-engine/Assets/LoadSceneAsAssetAsync.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Assets/UnloadAssetSceneAsync.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

// The direct asset-scene nodes over an explicit table. A plain name is wrapped in a new
// StateProperty when built.
namespace BehaviorTree::Engine::Assets::AssetsBT {

// The node receives the caller's property itself, not a copy of its present text.
inline NodePtr LoadSceneAsync(ReadOnlyPropertyPtr<std::string> sceneName, std::shared_ptr<LoadedScenesState> loadedScenesState) {
    return std::make_shared<LoadSceneAsAssetAsync>(std::move(sceneName), std::move(loadedScenesState));
}
inline NodePtr LoadSceneAsync(std::string sceneName, std::shared_ptr<LoadedScenesState> loadedScenesState) {
    // The new property is handed to the node alone, so no caller can change this name later.
    return LoadSceneAsync(std::make_shared<StateProperty<std::string>>(std::move(sceneName)), std::move(loadedScenesState));
}

inline NodePtr UnloadSceneAsync(ReadOnlyPropertyPtr<std::string> sceneName, std::shared_ptr<LoadedScenesState> loadedScenesState) {
    return std::make_shared<UnloadAssetSceneAsync>(std::move(sceneName), std::move(loadedScenesState));
}
inline NodePtr UnloadSceneAsync(std::string sceneName, std::shared_ptr<LoadedScenesState> loadedScenesState) {
    return UnloadSceneAsync(std::make_shared<StateProperty<std::string>>(std::move(sceneName)), std::move(loadedScenesState));
}

// Takes a plain name only and passes it on without a property around it.
inline BehaviorConditionPtr IsSceneLoaded(std::string sceneName, std::shared_ptr<LoadedScenesState> loadedScenesState) {
    return std::make_shared<IsAssetSceneLoaded>(std::move(sceneName), std::move(loadedScenesState));
}

} // namespace BehaviorTree::Engine::Assets::AssetsBT
