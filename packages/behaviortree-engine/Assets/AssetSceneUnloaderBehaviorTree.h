#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>

#include "packages/behaviortree-engine/Assets/AssetSceneQueueTree.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "packages/behaviortree-engine/Assets/UnloadAssetSceneAsync.h"

namespace BehaviorTree::Engine::Assets {

// The queued asset-scene unload service (see Detail::AssetSceneQueueTree): a request for a
// name not in the table is logged and dropped.
class AssetSceneUnloaderBehaviorTree final
    : public Detail::AssetSceneQueueTree<IUnloadSceneAsAssetCommand, UnloadAssetSceneAsync> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<AssetSceneUnloaderBehaviorTree>(*this); }
};

} // namespace BehaviorTree::Engine::Assets
