#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupInputHandler.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupResetSwapPreviewBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupShowStackSwapBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupStackDropHandlerBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"

namespace Client::Runtime {

// The three runners of the hand's input events. Each listens to its event of
// m_handPowerupInputHandler while it is enabled, stores the event's argument and runs, through
// its instruction, the tree m_tree gives for that argument.
template <typename TTree, typename TArgument, Engine::Event<TArgument> HandPowerupInputHandler::*Raised>
class HandPowerupEventRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<TTree> m_tree;
    Engine::Ref<HandPowerupInputHandler> m_handPowerupInputHandler;

    // Runs the tree for `argument` (nothing without a tree).
    void Run(TArgument argument) {
        if (!m_tree) return;
        m_argument = argument;
        m_built = m_tree->Execute(std::move(argument));
        Execute();
    }
    const TArgument& Argument() const noexcept { return m_argument; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HandPowerupEventRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_tree);
        map.Remap(m_handPowerupInputHandler);
    }

protected:
    void OnEnable() override {
        if (!m_handPowerupInputHandler) return;
        m_subscription.Subscribe((*m_handPowerupInputHandler).*Raised,
                                 [self = Engine::Ref<HandPowerupEventRunner>(this)](TArgument argument) {
                                     if (self) self->Run(std::move(argument));
                                 });
    }
    void OnDisable() override { m_subscription.Unsubscribe(); }
    BehaviorTree::NodePtr Tree() override { return m_built; }

private:
    TArgument m_argument{};
    BehaviorTree::NodePtr m_built;
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

// StackDropped: the drop tree.
using HandPowerupStackDroppedRunner =
    HandPowerupEventRunner<HandPowerupStackDropHandlerBehaviorTree, HandPowerupResult, &HandPowerupInputHandler::StackDropped>;
// DragOverStackStarted: the swap preview.
using HandPowerupDraggedOverStackRunner =
    HandPowerupEventRunner<HandPowerupShowStackSwapBehaviorTree, HandPowerupDragData, &HandPowerupInputHandler::DragOverStackStarted>;
// DragOverStackFinished: the preview's reset for the given (start) cell.
using HandPowerupDraggedOverStackFinishedRunner =
    HandPowerupEventRunner<HandPowerupResetSwapPreviewBehaviorTree, Engine::Ref<CellView>, &HandPowerupInputHandler::DragOverStackFinished>;

} // namespace Client::Runtime
