#pragma once

#include <memory>
#include <string>

#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Queues the unload of the asset scene m_sceneName. The loader is resolved from the scene
// unless set.
class UnloadAssetSceneBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::string m_sceneName;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UnloadAssetSceneBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
