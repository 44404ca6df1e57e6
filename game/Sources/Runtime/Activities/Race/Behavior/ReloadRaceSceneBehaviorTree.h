#pragma once

#include <memory>

#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Reloads "Race" from inside it, a Sequence: the tree's object moved to the root (world
// position kept) and kept through the unload; the unload of "Race" queued with the
// asset-scene loader; until the engine no longer has "Race" loaded; until the loader's table
// no longer holds it; its load queued; until the engine has it loaded; the object destroyed.
class ReloadRaceSceneBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SceneName = "Race";

    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReloadRaceSceneBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
