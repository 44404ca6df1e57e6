#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "packages/behaviortree-engine/Assets/AssetSceneQueueTree.h"
#include "packages/behaviortree-engine/Assets/LoadSceneAsAssetAsync.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"

namespace BehaviorTree::Engine::Assets {

// The queued asset-scene load service (see Detail::AssetSceneQueueTree): a request for a
// name already in the table is logged and dropped, a failed load is logged and dropped.
class AssetSceneLoaderBehaviorTree final
    : public Detail::AssetSceneQueueTree<ILoadSceneAsAssetCommand, LoadSceneAsAssetAsync> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<AssetSceneLoaderBehaviorTree>(*this); }
};

} // namespace BehaviorTree::Engine::Assets
