/*
 * Builds the sequence that fills the offer popup and then plays its chest effect. Build checks the
 * references and takes a copy of the item; Init later awaits the command with it.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferBehaviorTree.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"

namespace Client::Runtime {

namespace {

::Engine::Task<> Init(::Engine::Ref<InitSpecialOfferCommand> command, SolVendar::LiveOpsSdk::OfferContainerLayoutValue item) {
    try {
        co_await command->Execute(std::move(item), ::Engine::CancellationToken::None());
    } catch (const std::exception& error) {
        ::Engine::Log::Error("InitSpecialOfferBehaviorTree: the offer was not filled: {}", error.what());
        // Rethrown after logging so that the task node fails and the sequence stops before the
        // chest effect.
        throw;
    }
}

} // namespace

BehaviorTree::NodePtr InitSpecialOfferBehaviorTree::Build() {
    using namespace BehaviorTree;
    if (!m_initSpecialOfferCommand || !m_specialOfferPopupComponent) {
        ::Engine::Log::Error("InitSpecialOfferBehaviorTree: the init command or the popup component is not set");
        // A node that fails stands in for the sequence, so the caller still gets a valid tree.
        return std::make_shared<FuncNode>([] { return NodeStatus::Failure; });
    }
    // Copied once at build time: a value set on the popup component afterwards does not reach the
    // command.
    const SolVendar::LiveOpsSdk::OfferContainerLayoutValue item = m_specialOfferPopupComponent->OfferContainerLayoutValue()->Value();
    return std::make_shared<Sequence>(NodeList{
        std::make_shared<TaskNode>([command = m_initSpecialOfferCommand, item] { return Init(command, item); }),
        TreeNodes::Action([effect = m_chestAnimationEffect] {
            // The effect is optional; without it the action does nothing.
            if (effect) effect->Play();
        }),
    });
}

} // namespace Client::Runtime
