#pragma once

#include "game/Sources/Runtime/Activities/RestartLevelPopup/InitRestartPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Opens the restart-level popup: the init tree, the content shown, the appearance effect
// started without waiting. Fails when the init tree is not set.
class ShowRestartLevelPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RestartLevelPopupView> m_popupView;
    Engine::Ref<InitRestartPopupBehaviorTree> m_initRestartPopupBehaviorTree;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowRestartLevelPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_initRestartPopupBehaviorTree);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
