/*
 * Assembles the claim of the free daily reward around the shared grant tree. Build checks what the
 * later steps need, and the Sequence then reports the tap, grants the reward, stores the next
 * reset time and restarts the item's own tree, which relies on that stored time.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectFreeDailyRewardTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/ClaimNodes.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutStates.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void CollectFreeDailyRewardTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_freeTimeoutSeconds, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr CollectFreeDailyRewardTree::Build() {
    const std::shared_ptr<DailyRewardsData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyRewards();
    Engine::Deref(data, "DailyRewards");
    // The result is not used: the call is there for its check, made at build time and so ahead of
    // the grant.
    Engine::Deref(m_freeRewardTree, "m_freeRewardTree");
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, CollectRewardTree::ScreenName, ScreenElement),
        ClaimNodes::Collect(m_collectRewardTree, true),
        TreeNodes::Action([data, timeout = m_freeTimeoutSeconds] {
            // The clock is read when this step runs: a timeout of 3600 at 10:00 UTC stores 11:00.
            // Without a timeout state 0 seconds are added, so the stored time is the present one.
            // The grant has already run, so its progress event saw the previous reset time.
            data->SetFreeRewardResetAt(Engine::DateTime::UtcNow().AddSeconds(timeout ? timeout->Value() : 0));
        }),
        BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
            Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(m_freeRewardTree.Get())),
    });
}

} // namespace Client::Runtime
