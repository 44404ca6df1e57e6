/*
 * Declares a component tree that holds one injected command and one scene reference, which differ
 * in how a clone treats them.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The completion's close: "Streak_Popup" "CloseComplete", then the popup's close tree, awaited.
class HideCompleteStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_closeTree;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideCompleteStreakBehaviorTree>(*this); }
    // Clone copies m_closeTree as it is, so the copy first refers to the source's tree; the remap
    // lets it follow the cloned hierarchy. The command is a shared service and is not remapped. A
    // new scene reference needs its own line here.
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_closeTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
