#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRewardTree.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime::ClaimNodes {

// The grant tree run as a node, built at every start with `freeReward`; a missing tree fails
// the claim with an error logged.
BehaviorTree::NodePtr Collect(Engine::Ref<CollectRewardTree> tree, bool freeReward);

} // namespace Client::Runtime::ClaimNodes
