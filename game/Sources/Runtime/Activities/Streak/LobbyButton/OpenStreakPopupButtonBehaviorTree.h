#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Interfaces/IOpenStreakPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The streak button's press: the popup's opener (IOpenStreakPopupBehaviorTree, resolved from the
// scene), built at each press. Without an opener the press does nothing.
class OpenStreakPopupButtonBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<IOpenStreakPopupBehaviorTree> m_openStreakPopup;

    OpenStreakPopupButtonBehaviorTree() { m_disableCache = true; }
    OpenStreakPopupButtonBehaviorTree(const OpenStreakPopupButtonBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OpenStreakPopupButtonBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override {
        ComponentBehaviorTree::Inject(container);
        if (!m_openStreakPopup) m_openStreakPopup = container.TryResolve<IOpenStreakPopupBehaviorTree>();
    }
    BehaviorTree::NodePtr Build() override { return m_openStreakPopup ? m_openStreakPopup->Execute() : TreeNodes::Action([] {}); }
};

} // namespace Client::Runtime
