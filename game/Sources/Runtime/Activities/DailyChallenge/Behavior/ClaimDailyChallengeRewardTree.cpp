/*
 * Claims the next chest of the daily challenge track and builds the tree that shows the outcome.
 * Build calls Claim first, so the profile, the count of received rewards and the analytics have
 * been dealt with before the first node of the returned Sequence runs. Claim's result decides
 * whether the progress tree is started; the haptic, counter and overlay steps do not depend on it,
 * so a refused claim still closes the overlay. ReceivedRewardsNum is both the number of chests
 * taken and the index of the next one, and a finished track is replaced within the same call.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ClaimDailyChallengeRewardTree.h"

#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/DailyChallengeTrack.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;

void ClaimDailyChallengeRewardTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_dailyChallengeGeneralConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendRewardsAnalyticsCommand, container);
    Engine::ResolveIfUnset(m_softCurrencyCounter, container);
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
    // The field has the interface type while the lookup names the concrete provider, so the check
    // for an unset field is written out here. A provider assigned before injection is kept.
    if (!m_dailyChallengeConfigurationProvider) m_dailyChallengeConfigurationProvider = container.TryResolve<DailyChallengeConfigurationProvider>();
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

bool ClaimDailyChallengeRewardTree::Claim() {
    PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    DailyChallengeData& data = Engine::Deref(profile.DailyChallengeData(), "DailyChallengeData");
    const DailyChallengeTrack::Milestones track = DailyChallengeTrack::Of(data);
    const int r = data.ReceivedRewardsNum;
    const int n = static_cast<int>(track.size());
    // Valid indexes run from 0 to n - 1. With three milestones, r = 2 is the last claimable chest
    // and r = 3 stops here; an empty track refuses every r. The false returned is the same as for
    // a claim that leaves the track unfinished, so the caller cannot tell the two apart.
    if (r < 0 || r >= n) {
        Engine::Log::Error("Daily challenge: no chest to claim ({} claimed of {})", r, n);
        return false;
    }
    const DailyChallengeMilestone& milestone = track[static_cast<std::size_t>(r)];
    profile.AddRewards(milestone.Rewards);
    const int completed = DailyChallengeTrack::CompletedDaysOfMonth(data, Engine::DateTime::Now());
    // Reporting is optional: without the command the rewards are still granted and the count still
    // moves on.
    if (m_sendRewardsAnalyticsCommand) {
        Analytics::RewardsAnalyticsInput input;
        for (const auto& [id, amount] : milestone.Rewards) input.Rewards.emplace_back(id, amount);
        input.AnalyticsScreen = Analytics::Screens::Calendar;
        input.AnalyticsCurrencyRewardType = "daily_challenge_reward";
        input.GameMode = GameMode::DailyChallenge;
        input.AdditionalPayload = Analytics::MakeAnalyticsPayload({{"total_progress", completed}});
        input.ItemTransactionRewardType = Analytics::TransactionType::DcChest;
        m_sendRewardsAnalyticsCommand->Execute(std::move(input));
    }
    data.ReceivedRewardsNum = r + 1;
    // With n = 3, claiming r = 1 stores 2 and returns here, while claiming r = 2 stores 3 and goes
    // on to renew the track.
    if (r + 1 != n) return false;

    const auto general = m_dailyChallengeGeneralConfigurationProvider ? m_dailyChallengeGeneralConfigurationProvider->Configuration() : nullptr;
    // The track still counts as finished, so the progress tree runs. ReceivedRewardsNum stays
    // equal to n, and a further claim on the same data ends at the range check above.
    if (!general) {
        Engine::Log::Error("Daily challenge: no general configuration; the finished track is not renewed");
        return true;
    }
    data.AssignNewRewards(*general);
    if (!m_sendEventStartAnalyticsEventCommand) return true;
    // Read after AssignNewRewards, because the event describes the new track and not the one just
    // completed. The empty case is handled apart since back() needs at least one element; it
    // reports 0.
    const DailyChallengeTrack::Milestones& next = DailyChallengeTrack::Of(data);
    const int subtype = next.empty() ? 0 : next.back().Target;
    m_sendEventStartAnalyticsEventCommand->Execute(
        {Analytics::MetaEvents::DailyChallenge, DailyChallengeTrack::MonthId(m_dailyChallengeConfigurationProvider), Analytics::Screens::Calendar,
         Analytics::MakeAnalyticsPayload({{"level", Analytics::EventBuilder::LevelNumber(profile)}, {"subtype", subtype}}),
         GameMode::DailyChallenge, "challenge_id"});
    return true;
}

NodePtr ClaimDailyChallengeRewardTree::Build() {
    // The grant happens while the tree is being built, so stopping the tree later does not undo
    // it, and each call of Build is a claim of its own.
    const bool finished = Claim();
    NodeList steps;
    if (m_playOneShotHaptic && m_hapticsConfigurationProvider)
        steps.push_back(Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider,
                                                              Haptic::HapticConfig::EntryType::GetLTEReward));
    if (finished && m_progressUpdateTree)
        steps.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(m_progressUpdateTree));
    // The balance is read when the node runs, after the grant, so the counter shows the new total.
    // The node holds its own shared pointers; the profile needs no check here because Claim has
    // already dereferenced it through Engine::Deref.
    steps.push_back(Action([counter = m_softCurrencyCounter, profile = m_playerProfile] {
        if (counter) counter->SetValue(profile->SoftCurrency());
    }));
    steps.push_back(Action([overlay = m_claimOverlay] { TreeNodes::SetActive(overlay, false); }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
