#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree/Core/Nodes/BehaviorCondition.h"

namespace BehaviorTree::Engine::Assets {

// True while the table holds the name: from the start of its load (before the scene is
// open) until the end of its unload. Names still waiting in a queue are not seen.
class IsAssetSceneLoaded final : public BehaviorCondition {
public:
    IsAssetSceneLoaded(std::string sceneName, std::shared_ptr<LoadedScenesState> allAssetScenes)
        : m_sceneName(std::move(sceneName)), m_allAssetScenes(std::move(allAssetScenes)) {}

    bool Check() override { return ::Engine::Deref(m_allAssetScenes, "Loaded scenes state").Contains(m_sceneName); }

private:
    std::string m_sceneName;
    std::shared_ptr<LoadedScenesState> m_allAssetScenes;
};

} // namespace BehaviorTree::Engine::Assets
