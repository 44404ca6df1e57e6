/*
 * Fills the league reward panel and grants the reward when it is claimed. Both trees take the
 * reward from the shared Reward method during Build, and their actions capture it by value, so a
 * later change to the table or profile does not alter a tree already built. The showing tree draws
 * title, trophy and slots before it activates the panel. The claiming tree grants first, then
 * refreshes the counter, hides the panel and sends its events. LeagueRewardTaken in the profile is
 * the state that keeps a repeated claim from granting again.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueRewardPanelBehaviorTrees.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueRewardLine.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueEventData.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetLeagueProgressCommand.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void LeagueRewardPanelBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
}

RewardsMap LeagueRewardPanelBehaviorTree::Reward() const {
    const auto& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    // A profile without a league id asks for the empty id; the check below handles a league that
    // is not found.
    const auto league = Engine::Deref(m_leaguesConfigurationProvider, "m_leaguesConfigurationProvider")
                            .ActiveLeagueLeaderboardConfiguration(profile.LeagueId().value_or(""));
    // A missing save is read as an empty table, so it needs no error path of its own.
    const auto position = LeaguePlace::SavedPosition(m_leaderboardSave ? m_leaderboardSave->PlayersLeague() : LeagueRows{});
    // The empty map is a normal result, not a failure: the panel still opens with its title and
    // trophy, and a claim still runs through its steps with nothing in the reward.
    if (!league || !position) {
        Engine::Log::Warning("League reward: no league or no row of the player; nothing to show.");
        return {};
    }
    return LeaguePlace::PlaceReward(*league, *position);
}

BehaviorTree::NodePtr ShowLeaderboardLeagueRewardPanelBehaviorTree::Build() {
    // Has to come first: Reward passes the profile and the provider through Deref, and the lines
    // below use both without a check.
    const RewardsMap reward = Reward();
    const std::string leagueId = m_playerProfile->LeagueId().value_or("");
    const auto league = m_leaguesConfigurationProvider->ActiveLeagueLeaderboardConfiguration(leagueId);
    const std::string title = league ? league->LeagueName.value_or("") : "";
    const auto view = m_leaderboardLeagueRewardPanelView;
    const auto icons = m_leaderboardLeagueRewardIconCollection;
    // Looked up now, so the action holds only the sprite and does not need the collection when it
    // runs.
    const auto trophy = LeaderboardLeagueTrophyCollection::SpriteOf(m_leaderboardLeagueTrophyCollection.get(), leagueId, "League reward");
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([view, title] {
            if (view && view->m_title) view->m_title->SetText(title);
        }),
        TreeNodes::Action([view, trophy] {
            if (view) LeaderboardLeagueTrophyCollection::Show(view->m_trophyIcon, trophy);
        }),
        TreeNodes::Action([view, reward, icons] {
            if (!view) return;
            std::size_t slot = 0;
            for (const auto& [id, amount] : reward) {
                // With 4 entries and 3 slots, entries 0 to 2 are drawn; the fourth finds slot 3
                // outside the list, is named in the warning and ends the loop.
                if (slot >= view->m_rewardViews.size()) {
                    Engine::Log::Warning("League reward: {} entries for {} slots; '{}' and later are not shown.", reward.size(),
                                         view->m_rewardViews.size(), id);
                    break;
                }
                // The slot number advances before the null check, so an unset slot uses up its
                // entry and the following entries keep their own positions.
                const auto& item = view->m_rewardViews[slot++];
                if (!item) continue;
                LeagueRewardLine::Dress(item->m_icon, item->m_count, id, amount, icons.get(), "League reward");
                item->GetGameObject().SetActive(true);
            }
        }),
        TreeNodes::Action([view] {
            // Last in the sequence, so the panel appears with its contents already in place.
            if (view) TreeNodes::SetActive(view->m_content, true);
        }),
    });
}

// The base call supplies the profile, leagues and table that Reward reads; only the trophies are
// particular to this tree.
void ShowLeaderboardLeagueRewardPanelBehaviorTree::Inject(Engine::DiContainer& container) {
    LeagueRewardPanelBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leaderboardLeagueTrophyCollection, container);
}

void HideLeaderboardLeagueRewardPanelBehaviorTree::Inject(Engine::DiContainer& container) {
    LeagueRewardPanelBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_resetLeagueProgressCommand, container);
    Engine::ResolveIfUnset(m_softCurrencyCounterViewState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventCompleteAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideLeaderboardLeagueRewardPanelBehaviorTree::Build() {
    const RewardsMap reward = Reward();
    // The steps share ownership of the profile through this copy and do not capture the component
    // itself.
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    const std::string leagueId = profile->LeagueId().value_or("");
    const auto view = m_leaderboardLeagueRewardPanelView;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<LoggedStep>("League reward's grant",
                                     [profile, reward, grant = m_resetLeagueProgressCommand] {
                                         // A repeated claim skips only the grant. The step ends
                                         // normally, so the counter, the hiding and the events
                                         // below still run.
                                         if (profile->LeagueRewardTaken()) return;
                                         Engine::Deref(grant, "m_resetLeagueProgressCommand").ClaimLeagueReward(reward);
                                         // Set only after the grant has returned. In the opposite
                                         // order, a grant that throws would leave the reward
                                         // marked as taken and unpaid.
                                         profile->SetLeagueRewardTaken(true);
                                     }),
        TreeNodes::Action([profile, counter = m_softCurrencyCounterViewState] {
            // The balance is read when this step runs, not at build, so it includes coins the
            // grant above has just added.
            if (counter) counter->SetValue(profile->SoftCurrency());
        }),
        TreeNodes::Action([view] {
            if (view) TreeNodes::SetActive(view->m_content, false);
        }),
        std::make_shared<LoggedStep>("League reward's Screen_Interaction", [send = m_sendScreenInteractionAnalyticsEventCommand] {
            if (send) send->Execute({"ClaimReward", "League", std::nullopt, {}});
        }),
        std::make_shared<LoggedStep>("League reward's Event_Complete", [leagueId, send = m_sendEventCompleteAnalyticsEventCommand] {
            // Uses the id captured at build, so the event names the league this reward came from
            // even if the profile's league changes before the step runs.
            if (send) send->Execute(LeagueEventData::Of(leagueId));
        }),
    });
}

} // namespace Client::Runtime
