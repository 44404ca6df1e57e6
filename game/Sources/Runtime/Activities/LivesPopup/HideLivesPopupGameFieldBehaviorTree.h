#pragma once

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The level's close of the lives popup: the popup hidden, then the restart-level popup's show
// tree.
class HideLivesPopupGameFieldBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_livesPopup;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showRestartLevelPopupBehaviorTree;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideLivesPopupGameFieldBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_livesPopup);
        map.Remap(m_showRestartLevelPopupBehaviorTree);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
