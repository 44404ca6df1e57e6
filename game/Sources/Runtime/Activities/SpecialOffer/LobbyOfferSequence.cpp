/*
 * Joins three offer trees under a selector, which moves to the next branch when one fails. The
 * offer trees do not report an arrival themselves; the shared received state does, read after a
 * wait.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/LobbyOfferSequence.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime::LobbyOfferSequence {

BehaviorTree::NodePtr AsNode(BehaviorTree::NodePtr levelCompletedOffer, BehaviorTree::NodePtr appStartOffer,
                             BehaviorTree::NodePtr coinsBalanceOffer, std::shared_ptr<SpecialOfferReceivedState> received) {
    using namespace BehaviorTree;
    // Checked while building, so a missing part shows up here and not when a node runs.
    if (!levelCompletedOffer || !appStartOffer || !coinsBalanceOffer || !received)
        throw ::Engine::ArgumentNullError("LobbyOfferSequence needs the three offer trees and SpecialOfferReceivedState.");
    // A factory, so each sequence gets its own node; the state is captured by value because the
    // nodes outlive this call.
    const auto clear = [received] { return std::make_shared<ActionNode>([received] { received->SetValue(false); }); };
    const auto tried = [&](NodePtr offer) {
        return std::make_shared<Sequence>(NodeList{std::move(offer), std::make_shared<Wait>(WaitMilliseconds),
                                                   std::make_shared<ConditionNode>([received] { return received->Value(); }), clear()});
    };
    // If the state is still false after 1700 ms, the condition fails, the clear is skipped and the
    // next branch starts. The last branch has no condition, so it can succeed without an offer.
    return std::make_shared<Selector>(NodeList{
        tried(std::move(levelCompletedOffer)),
        tried(std::move(appStartOffer)),
        std::make_shared<Sequence>(NodeList{std::move(coinsBalanceOffer), std::make_shared<Wait>(WaitMilliseconds), clear()}),
    });
}

} // namespace Client::Runtime::LobbyOfferSequence
