#pragma once

#include <memory>

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

class SpecialOfferReceivedState;

// The end of the lobby's feature sequence (only when no lobby tutorial was shown): the
// level-completed offer, WaitMilliseconds, and when SpecialOfferReceivedState is true it is
// set back to false and the sequence stops; else the app-start offer the same way; else the
// coins-balance offer, the wait, and the state set back to false. Succeeds when an offer
// arrived or the last one was tried.
namespace LobbyOfferSequence {

inline constexpr double WaitMilliseconds = 1700;

BehaviorTree::NodePtr AsNode(BehaviorTree::NodePtr levelCompletedOffer, BehaviorTree::NodePtr appStartOffer,
                             BehaviorTree::NodePtr coinsBalanceOffer, std::shared_ptr<SpecialOfferReceivedState> received);

} // namespace LobbyOfferSequence
} // namespace Client::Runtime
