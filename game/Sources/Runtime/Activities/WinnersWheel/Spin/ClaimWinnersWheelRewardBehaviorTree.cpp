/*
 * Pays a wheel reward and then shows it. Build grants the reward to the profile at once, while it
 * assembles the tree; the nodes it returns only report, play the haptic, show the popup and
 * refresh the coins counter. So each call of Build pays again, whether or not its tree is ever
 * run, and a caller has to build once per reward.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/ClaimWinnersWheelRewardBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelNodes.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

void ClaimWinnersWheelRewardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_softCurrencyCounter, container);
    Engine::ResolveIfUnset(m_sendRewardsAnalyticsCommand, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr ClaimWinnersWheelRewardBehaviorTree::Build(WinnersWheelRewardConfig section) {
    // The booster is picked once and kept in id, so the profile and the analytics name the same
    // one. The popup below gets the section itself, since it looks its item up by the section's
    // own name.
    const std::string id = AwardIds::IsAwardBoosterType(section.Name()) ? AwardIds::BoosterTypeToRandomBooster(section.Name()) : section.Name();
    const auto profile = m_playerProfile;
    Engine::Deref(profile, "m_playerProfile").AddRewards(OrderedMap<std::string, int>{{id, section.Amount()}});
    Analytics::RewardsAnalyticsInput input;
    input.Rewards = {{id, section.Amount()}};
    input.AnalyticsScreen = Analytics::Screens::WinnersWheel;
    input.AnalyticsCurrencyRewardType = "winners_wheel_reward";
    input.GameMode = GameMode::Journey;
    input.ItemTransactionRewardType = "winners_wheel";
    // AlwaysSuccess around the popup keeps a failed one from ending the Sequence before the
    // counter is set.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([send = m_sendRewardsAnalyticsCommand, input] {
            if (send) SendLevelAnalytics([&] { send->Execute(input); });
        }),
        WinnersWheelNodes::PlayHaptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::GetLTEReward),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedTaskNode>([command = m_showRewardCommand, section] {
            return command->Execute(section, {});
        })),
        TreeNodes::Action([counter = m_softCurrencyCounter, profile] {
            // The balance is read after the popup, not at build, so it takes in whatever changed
            // meanwhile.
            if (counter) counter->SetValue(profile->SoftCurrency());
        }),
    });
}

} // namespace Client::Runtime
