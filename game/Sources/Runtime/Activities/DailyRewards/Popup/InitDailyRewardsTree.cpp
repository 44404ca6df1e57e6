/*
 * Runs the popup's start-up as one sequence: the lives view, a check of the active configuration,
 * the item list, then the reminder checkmark. Configuration, views and permission status are read
 * when their step runs, not when the tree is built. A missing or empty configuration fails the
 * sequence, so the timeouts, the list and the checkmark are left as they were.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/InitDailyRewardsTree.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutStates.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsItemTree.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;

// The item trees for `configuration`'s items, sorted by RewardId, one a view.
NodePtr ListOf(const DailyRewardsConfiguration& configuration, const std::vector<Engine::Ref<DailyRewardsItemTree>>& views) {
    // Sorts a copy, because the configuration is const and must keep its own order. The stable
    // sort leaves items with equal RewardId in their configured order.
    std::vector<DailyRewardItemConfiguration> items = configuration.Items;
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.RewardId < b.RewardId; });
    NodeList steps;
    int videoItems = 0;
    // Pairs items and views by index and stops at the shorter list, so a spare view gets no step
    // and an item beyond the last view is not shown.
    for (std::size_t i = 0; i < items.size() && i < views.size(); ++i) {
        if (!items[i].IsFree) ++videoItems;
        // Counts video items and not positions: with one free item first and three video items,
        // size 4 equals 1 + 3 only at the third video item.
        const bool isLast = static_cast<int>(items.size()) == 1 + videoItems;
        DailyRewardsItemTree::Model model{items[i], isLast};
        // AlwaysSuccess keeps one item's failure from ending the sequence before the later items
        // run. The tree reference and the model are captured by value, since the step runs after
        // this loop's locals are gone.
        steps.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode(
            [tree = views[i], model] { return Engine::Deref(tree, "DailyRewardsItemTree").Execute(model); })));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace

void InitDailyRewardsTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_configurationProvider, container);
    Engine::ResolveIfUnset(m_freeTimeoutState, container);
    Engine::ResolveIfUnset(m_rvTimeoutState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// The steps capture copies of the member references, so injection has to be done before this runs;
// a member replaced later does not reach a tree already built.
BehaviorTree::NodePtr InitDailyRewardsTree::Build() {
    using BehaviorTree::NodeList;
    using BehaviorTree::NodePtr;
    using BehaviorTree::Sequence;
    using BehaviorTree::FuncNode;
    using BehaviorTree::NodeStatus;
    const auto active = DailyRewardsConfigurationExtensions::ActiveConfiguration(m_configurationProvider);
    NodeList steps;
    // The lives tree is optional. It comes before the configuration check, so it runs even when
    // that check fails.
    if (m_showPlayerLivesBehaviorTree)
        steps.push_back(BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode(
            [tree = m_showPlayerLivesBehaviorTree] { return Engine::Deref(tree, "m_showPlayerLivesBehaviorTree").Execute(); }));
    steps.push_back(std::make_shared<FuncNode>([active] {
        const auto configuration = active->Value();
        if (!configuration) {
            Engine::Log::Error("[DailyRewards] {}", NullConfigurationText);
            return NodeStatus::Failure;
        }
        if (configuration == DailyRewardsConfiguration::Empty()) {
            Engine::Log::Error("[DailyRewards] {}", EmptyConfigurationText);
            return NodeStatus::Failure;
        }
        return NodeStatus::Success;
    }));
    // Has to follow the check above, as it dereferences the configuration. Both timeouts are
    // stored before the list is returned, so they are in place when the first item tree executes.
    steps.push_back(BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode(
        [active, parent = m_listParent, freeTimeout = m_freeTimeoutState, rvTimeout = m_rvTimeoutState]() -> NodePtr {
            const auto configuration = active->Value();
            const DailyRewardsConfiguration& read = Engine::Deref(configuration, "the active daily rewards configuration");
            Engine::Deref(freeTimeout, "m_freeTimeoutState").SetValue(read.FreeTimeoutSeconds);
            Engine::Deref(rvTimeout, "m_rvTimeoutState").SetValue(read.RvTimeoutSeconds);
            // The item views are still inactive at this point, so the search has to include
            // inactive children.
            const auto views = Engine::Deref(parent, "m_listParent").GetGameObject().GetComponentsInChildren<DailyRewardsItemTree>(true);
            return ListOf(read, views);
        }));
    steps.push_back(TreeNodes::Action([profile = m_playerProfile, checkmark = m_checkmarkObject] {
        using Status = SVSDKBT::PushNotifications::PermissionStatus;
        DailyRewardsData& data = Engine::Deref(Engine::Deref(profile, "m_playerProfile").DailyRewards(), "DailyRewards");
        const Status status = SVSDKBT::PushNotifications::PermissionStatusProperty()->Value();
        // Without permission the stored choice is overwritten as well as the checkmark hidden: a
        // saved true under Denied becomes false, and this step does not turn it back on once
        // permission is granted. Any other status leaves the player's choice alone and only
        // displays it.
        if (status == Status::NotDetermined || status == Status::Denied) {
            data.IsNotificationsEnabled = false;
            TreeNodes::SetActive(checkmark, false);
            return;
        }
        TreeNodes::SetActive(checkmark, data.IsNotificationsEnabled);
    }));
    return std::make_shared<Sequence>(std::move(steps));
}

} // namespace Client::Runtime
