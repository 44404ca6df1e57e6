/*
 * Defers the grant to the moment the node starts: the lambda tests the tree reference and calls
 * Execute then, not when Collect is called.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/ClaimNodes.h"

#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"

namespace Client::Runtime::ClaimNodes {

BehaviorTree::NodePtr Collect(Engine::Ref<CollectRewardTree> tree, bool freeReward) {
    return BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode([tree, freeReward]() -> BehaviorTree::NodePtr {
        if (!tree) {
            Engine::Log::Error("The daily-rewards claim has no grant tree");
            return BehaviorTree::ReturnFailure::Default();
        }
        // The grant's node becomes this node's body, so its result decides whether the claim goes
        // on.
        return tree->Execute(freeReward);
    });
}

} // namespace Client::Runtime::ClaimNodes
