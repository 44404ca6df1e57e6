/*
 * Drives the lobby's streak button from the player profile. Build reads the wins shown last and
 * the configuration once, for the label and the fill; the loop that follows reads the profile
 * again at every pass and takes either the shown or the hidden branch. Both branches end in the
 * analytics action, which uses the event id stored in the streak to tell whether there is news to
 * send. Inject has to come before Build, because Build copies the resolved services into its
 * lambdas.
 */
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonBehaviorTree.h"

#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakButtonProgressExtensions.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::SetActive;

constexpr const char* LobbyButtonWho = "StreakLobbyButtonBehaviorTree";

// A milestone waits when it is reached but not claimed. With progress 7 and milestones 3
// (claimed), 5 and 10 (both unclaimed), only 5 counts and the result is 1. Without a reward list
// the result is 0.
int WaitingRewards(const Streak& streak) {
    int waiting = 0;
    if (streak.Rewards())
        for (const auto& [target, claimed] : *streak.Rewards())
            if (!claimed && target <= streak.Progress()) ++waiting;
    return waiting;
}

bool IsShown(const PlayerProfile* profile, int unlockLevel) {
    if (!profile || !profile->Streak()) return false;
    const Streak& streak = *profile->Streak();
    if (!streak.Id()) return false;
    if (profile->CurrentLevel() < unlockLevel) return false;
    // Any one of three reasons keeps the button up: joined and not finished, finished with a
    // reward left, or not yet at the end date. A joined, unfinished streak therefore stays past
    // its end, while one that was not joined goes away at that moment.
    const bool running = streak.Joined() && !streak.Finished();
    const bool rewardLeft = streak.Finished() && streak.Rewards() && WaitingRewards(streak) > 0 && !streak.CongratsWasShown();
    if (!running && !rewardLeft && !(Engine::DateTime::UtcNow() < streak.EndDate())) return false;
    if (!streak.Rewards() || streak.Rewards()->empty()) return true;
    // std::prev needs at least one entry, hence the empty check before it. The last entry is taken
    // as the final milestone, so the list must be in ascending order of target. With a final
    // milestone of 10, progress 10 hides the button once it is claimed and keeps it until then.
    const auto& [lastTarget, lastClaimed] = *std::prev(streak.Rewards()->end());
    return streak.Progress() != lastTarget || !lastClaimed;
}

// Shared by the start and the end event; only config_ref depends on the configuration.
std::shared_ptr<Analytics::AnalyticsPayload> EventPayload(const StreakConfiguration& configuration) {
    return Analytics::MakeAnalyticsPayload({
        {"config_ref", ::SolVendar::Analytics::PayloadValue(configuration.ConfigRef)},
        {"theming", ::SolVendar::Analytics::PayloadValue("unthemed")},
        {"event_name", ::SolVendar::Analytics::PayloadValue("Streak")},
    });
}

} // namespace

bool StreakLobbyButtonShown(const PlayerProfile* profile, int unlockLevel) { return IsShown(profile, unlockLevel); }

void StreakLobbyButtonBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
    // The configuration is taken from its provider at injection; if there is no provider it stays
    // null and Build uses an unlock level of 0.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
    Engine::ResolveIfUnset(m_sendEventStartAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventEndAnalyticsEventCommand, container);
}

NodePtr StreakLobbyButtonBehaviorTree::SendEventAvailabilityAnalytics() const {
    struct Looked {
        std::optional<std::string> id;
        std::shared_ptr<const StreakConfiguration> configuration;
    };
    // The lookup memory sits behind a shared pointer because a lambda's captures are const when it
    // runs, and the memory has to last from tick to tick. Each call of this method makes its own
    // memory, so the shown and hidden branches each look up once per streak id.
    return Action([profile = m_playerProfile, provider = m_streaksConfigurationProvider, start = m_sendEventStartAnalyticsEventCommand,
                   end = m_sendEventEndAnalyticsEventCommand, looked = std::make_shared<Looked>()] {
        if (!profile || !profile->Streak()) return;
        Streak& streak = *profile->Streak();
        if (!streak.Id()) return;
        if (looked->id != streak.Id()) {
            // The id is stored whatever the lookup returns, so a missing configuration is
            // remembered too and not searched for again at each tick.
            looked->id = streak.Id();
            looked->configuration = StreakMilestoneSegment::ActiveConfiguration(&streak, provider.get(), LobbyButtonWho);
        }
        const auto& configuration = looked->configuration;
        if (!configuration) return;
        // The end event must go before the stored id is overwritten below, since that id names the
        // event that ended. With "a" stored and "b" configured, "a" ends and then "b" starts; with
        // nothing stored, only the start is sent.
        if (streak.LatestAvailableEventId && *streak.LatestAvailableEventId != configuration->Id && end)
            end->Execute({"Streak", *streak.LatestAvailableEventId, "Streak_Popup", EventPayload(*configuration), GameMode::Journey});
        // From the second pass on, the ids match and the action stops here. The id lives in the
        // streak, so the other branch's copy of this action sees it as well and does not repeat
        // the events.
        if (streak.LatestAvailableEventId == configuration->Id) return;
        streak.LatestAvailableEventId = configuration->Id;
        if (start) start->Execute({"Streak", configuration->Id, "Lobby", EventPayload(*configuration), GameMode::Journey, "event_id"});
    });
}

NodePtr StreakLobbyButtonBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const Streak* streak = profile ? profile->Streak().get() : nullptr;
    const int unlockLevel = m_gameConfiguration ? m_gameConfiguration->StreakUnlockLevel : 0;

    std::optional<float> restingFill;
    if (streak && streak->Id()) {
        const auto configuration = StreakMilestoneSegment::ActiveConfiguration(streak, m_streaksConfigurationProvider.get(), LobbyButtonWho);
        if (configuration) {
            const auto segment = StreakButtonProgressExtensions::SegmentOf(*streak, *configuration);
            // The fill counts from the segment's start: 7 wins shown in a segment starting at 5
            // pass 2 as the value.
            restingFill = StreakButtonProgressExtensions::AdjustProgressValue(
                static_cast<float>(streak->PrevLobbyButtonProgress() - segment.Start), segment.LevelCount);
        } else {
            Engine::Log::Warning("{}: the streak {} has no configuration; the bar shows no segment", LobbyButtonWho, *streak->Id());
        }
    }
    const int shownWins = streak ? streak->PrevLobbyButtonProgress() : 0;

    const auto content = m_content;
    const auto button = m_button;
    const auto regular = m_regularIcon;
    const auto notJoined = m_notJoinIcon;
    const auto reward = m_rewardIcon;
    const auto label = m_levelText;
    const auto labelObject = [label](bool active) {
        if (label) label->GetGameObject().SetActive(active);
    };
    const auto interactable = [button](bool on) {
        if (button) button->SetInteractable(on);
    };

    // The icons switched off and the chosen one on, in one step: an icon that stays on is not
    // switched off and on again at every tick.
    NodePtr icon = Action([profile, regular, notJoined, reward, labelObject] {
        // The streak is dereferenced unchecked: the IsShown condition runs first in the same
        // sequence and fails without a profile or a streak.
        const Streak& streak = *profile->Streak();
        const bool waiting = WaitingRewards(streak) > 0;
        // A waiting reward takes precedence over the offer to join, so exactly one of the three
        // icons is on; the label goes with the regular one.
        const bool offered = !waiting && !streak.Joined();
        SetActive(reward, waiting);
        SetActive(notJoined, offered);
        SetActive(regular, !waiting && !offered);
        labelObject(!waiting && !offered);
    });
    NodePtr shown = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([profile, unlockLevel] { return IsShown(profile.get(), unlockLevel); }),
        std::move(icon),
        Action([content, interactable] {
            SetActive(content, true);
            interactable(true);
        }),
        SendEventAvailabilityAnalytics(),
    });
    // Reached when the shown sequence fails at its condition. Analytics are sent here too, as they
    // follow the streak's id and not the button's visibility.
    NodePtr hidden = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([content, interactable] {
            SetActive(content, false);
            interactable(false);
        }),
        SendEventAvailabilityAnalytics(),
    });

    // The label and the fill are set once, ahead of the endless loop, so the loop does not
    // overwrite what an animation later writes to them.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([label, shownWins] {
            if (label) label->SetText(std::to_string(shownWins));
        }),
        Action([progress = m_progress, restingFill] {
            if (progress && restingFill) progress->SetFillAmount(*restingFill);
        }),
        TreeNodes::Forever(std::make_shared<BehaviorTree::Selector>(NodeList{std::move(shown), std::move(hidden)})),
    });
}

} // namespace Client::Runtime
