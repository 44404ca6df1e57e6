/*
 * Moves the player's win streak through its life: installing one, counting wins, dropping back to
 * a milestone, paying rewards and finishing. Installing pins the chosen configuration in the
 * provider and writes its milestones to the profile's streak. Progress and claims later read the
 * pinned configuration through ActiveConfiguration, which rejects it if its id differs from the
 * streak's. The plain methods act at once, while their AsNode forms postpone the same work until a
 * behaviour tree runs the node.
 */
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

// Labels shared by the analytics events that GrantReward sends.
constexpr const char* ScreenName = "Streak_Popup";
constexpr const char* TransactionType = "streak";

using Client::Runtime::TreeNodes::Action;

} // namespace

// The profile and the configuration provider are dereferenced without a test and must be set. The
// analytics commands may be null: each is tested before use, and the game state changes either
// way.
StreakService::StreakService(std::shared_ptr<PlayerProfile> playerProfile,
                             std::shared_ptr<StreaksConfigurationProvider> streaksConfigurationProvider,
                             std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> sendBoosterUpdateAnalyticsEventCommand,
                             std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> sendInfiniteLivesUpdateAnalyticsEventCommand,
                             std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> sendCurrencyTransactionAnalyticsEventCommand,
                             std::shared_ptr<Analytics::SendObjectiveProgressAnalyticsEventCommand> sendObjectiveProgressAnalyticsEventCommand)
    : m_playerProfile(std::move(playerProfile)), m_streaksConfigurationProvider(std::move(streaksConfigurationProvider)),
      m_sendBoosterUpdateAnalyticsEventCommand(std::move(sendBoosterUpdateAnalyticsEventCommand)),
      m_sendInfiniteLivesUpdateAnalyticsEventCommand(std::move(sendInfiniteLivesUpdateAnalyticsEventCommand)),
      m_sendCurrencyTransactionAnalyticsEventCommand(std::move(sendCurrencyTransactionAnalyticsEventCommand)),
      m_sendObjectiveProgressAnalyticsEventCommand(std::move(sendObjectiveProgressAnalyticsEventCommand)) {}

// Both ends of the window are exclusive: from 10:00 to 12:00, the streak is available at 10:01 but
// not at 10:00 or 12:00 sharp. Without an end it never qualifies, and an id already started is
// refused, so an event is not offered twice. The TimeBased flag is left to the callers.
bool StreakService::TimeBasedStreakCondition(const StreakConfiguration& configuration, const Streak& streak, Engine::DateTime now) {
    if (!(configuration.StartAt < now)) return false;
    if (!configuration.EndAt || !(*configuration.EndAt > now)) return false;
    const auto& started = streak.TimeBasedEventsStarted();
    return std::find(started.begin(), started.end(), configuration.Id) == started.end();
}

bool StreakService::AnyTimeBasedStreakLive(const StreaksConfiguration& configuration, const Streak& streak, Engine::DateTime now) {
    return std::any_of(configuration.Streaks.begin(), configuration.Streaks.end(), [&](const StreakConfiguration& c) {
        return c.TimeBased && TimeBasedStreakCondition(c, streak, now);
    });
}

// The interval is in seconds and its last instant counts: with 3600 and an end at 10:00, the break
// is over at 11:00 sharp. While the end still lies ahead the difference is negative, so a
// non-negative interval gives false.
bool StreakService::BreakIsOver(const Streak& streak, int breakInterval, Engine::DateTime now) {
    return now - streak.EndDate() >= Engine::TimeSpan::FromSeconds(breakInterval);
}

// A live time-based event or a finished break is enough to go on; the event does not wait for the
// break. Without a configuration the break counts as zero seconds.
void StreakService::TryGenerateNewStreak() {
    const auto configuration = m_streaksConfigurationProvider->GetStreaksConfiguration();
    const Streak& streak = *m_playerProfile->Streak();
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const bool timeBasedStart = configuration && AnyTimeBasedStreakLive(*configuration, streak, now);
    const bool breakOver = BreakIsOver(streak, configuration ? configuration->StreaksBreakInterval : 0, now);
    if (!timeBasedStart && !breakOver) return;
    // Installing a streak replaces the reward list, so a reached but unclaimed milestone blocks
    // it. With progress 5 and targets 3 (claimed), 5 (unclaimed) and 10, the streak stays because
    // of 5; the unreached 10 would not hold it back.
    if (const auto& rewards = streak.Rewards())
        for (const auto& [target, claimed] : *rewards)
            if (target <= streak.Progress() && !claimed) return;
    GenerateNewStreak();
}

// Picks the first live time-based configuration in list order, or else the next one of the
// rotation formed by the others. It does not check the break or unclaimed rewards;
// TryGenerateNewStreak does that beforehand.
void StreakService::GenerateNewStreak() {
    const auto configuration = m_streaksConfigurationProvider->GetStreaksConfiguration();
    Streak& streak = *m_playerProfile->Streak();
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const StreakConfiguration* chosen = nullptr;
    // These pointers, like `chosen`, point into the list owned by `configuration`, which has to
    // stay alive while they are used.
    std::vector<const StreakConfiguration*> rotation;
    if (configuration) {
        for (const StreakConfiguration& c : configuration->Streaks) {
            if (!chosen && c.TimeBased && c.EndAt && TimeBasedStreakCondition(c, streak, now)) chosen = &c;
            if (!c.TimeBased) rotation.push_back(&c);
        }
    }
    if (!chosen && !rotation.empty()) {
        // A streak without an id means none has been installed yet, so the rotation starts at its
        // front.
        if (streak.Id()) {
            const auto& previous = streak.PrevNonTimeBasedStreakId();
            // With a rotation of three, a previous id at index 1 leads to index 2, and one at
            // index 2 wraps to the front. An id no longer in the list leaves −1, which also leads
            // to the front. If no previous id is recorded, 0 stands for the front entry as already
            // used, so index 1 is next.
            int i = 0;
            if (previous && !previous->empty()) {
                i = -1;
                for (std::size_t n = 0; n < rotation.size(); ++n)
                    if (rotation[n]->Id == *previous) i = static_cast<int>(n);
            }
            chosen = i < static_cast<int>(rotation.size()) - 1 ? rotation[static_cast<std::size_t>(i + 1)] : rotation.front();
        } else {
            chosen = rotation.front();
        }
    }
    if (!chosen) {
        Engine::Log::Warning("No streak configuration to install; the streak stays as it is");
        return;
    }
    // Filled in WinStreak order, so with distinct targets an index means the same milestone in
    // both lists. ClaimStreakReward relies on that.
    OrderedMap<int, bool> rewards;
    for (const auto& [target, reward] : chosen->WinStreak) rewards.Set(target, false);
    // Pinned first: Set raises the change event, and its listeners read the active configuration.
    m_streaksConfigurationProvider->ResetCachedStreak();
    m_streaksConfigurationProvider->DeleteStreakConfiguration();
    m_streaksConfigurationProvider->SaveStreakConfiguration(*chosen);
    const StreakConfiguration installed = *chosen; // `chosen` lives in the received list
    streak.Set(installed.Id, std::move(rewards), installed.Duration, installed.TimeBased);
}

void StreakService::FinishStreak() {
    Streak& streak = *m_playerProfile->Streak();
    streak.Finish();
    streak.LteAutoShowNumber = 0;
}

// Guards against applying one streak's milestones to another. Nothing pinned returns null
// silently, while a differing or absent streak id is logged; callers treat both as having no
// configuration.
std::shared_ptr<const StreakConfiguration> StreakService::ActiveConfiguration() {
    const auto active = m_streaksConfigurationProvider->ActiveConfiguration();
    if (!active) return nullptr;
    const auto& id = m_playerProfile->Streak()->Id();
    if (!id || active->Id != *id) {
        Engine::Log::Error("The pinned streak configuration '{}' is not the player's streak '{}'", active->Id, id.value_or(""));
        return nullptr;
    }
    return active;
}

// Counts one win for a joined, unfinished streak whose end date has not passed; otherwise it
// returns without a log entry.
void StreakService::AddStreakProgress() {
    Streak& streak = *m_playerProfile->Streak();
    if (!streak.Joined()) return;
    if (streak.EndDate() < Engine::DateTime::UtcNow() || streak.Finished()) return;
    const auto configuration = ActiveConfiguration();
    if (!configuration) {
        Engine::Log::Error("AddStreakProgress: no active streak configuration; the win is not counted");
        return;
    }
    const auto& winStreak = configuration->WinStreak;
    // The last entry's target caps the progress, so the list is expected in ascending order. With
    // targets 3, 5 and 10, a win at 10 stays at 10; an empty list holds the progress at 0.
    const int last = winStreak.empty() ? 0 : winStreak.back().first;
    const int progress = std::clamp(streak.Progress() + 1, 0, std::max(last, 0));
    streak.SetProgress(progress);
    // Number of the furthest milestone reached, counted from 1: with targets 3, 5 and 10, progress
    // 2 gives 0, progress 4 gives 1 and progress 5 gives 2.
    int reached = 0;
    for (std::size_t n = 0; n < winStreak.size(); ++n)
        if (winStreak[n].first <= progress) reached = static_cast<int>(n) + 1;
    // Tested only after the progress is stored, so a missing command costs the report and not the
    // win.
    if (!m_sendObjectiveProgressAnalyticsEventCommand) return;
    Analytics::ObjectiveAnalyticsEventData data;
    data.ArgumentType = "objective_id";
    data.ArgumentValue = configuration->ObjectiveId;
    data.AdditionalPayload = ObjectivePayload(*configuration);
    data.AdditionalPayload->Set("levels_completed", ::SolVendar::Analytics::PayloadValue(progress));
    data.AdditionalPayload->Set("progress", ::SolVendar::Analytics::PayloadValue(std::to_string(reached)));
    m_sendObjectiveProgressAnalyticsEventCommand->Execute(std::move(data));
}

// Builds the entries common to objective events anew for each call, so the caller can add its own
// keys to the result.
std::shared_ptr<Analytics::AnalyticsPayload> StreakService::ObjectivePayload(const StreakConfiguration& configuration) {
    return Analytics::MakeAnalyticsPayload({
        {"objective", ::SolVendar::Analytics::PayloadValue(1)},
        {"config_ref", ::SolVendar::Analytics::PayloadValue(configuration.ConfigRef)},
        {"theming", ::SolVendar::Analytics::PayloadValue("unthemed")},
        {"event_name", ::SolVendar::Analytics::PayloadValue("Streak")},
    });
}

// Drops the progress to the highest target already reached, so passed milestones are kept. With
// targets 3, 5 and 10, progress 7 becomes 5, progress 5 stays and progress 2 becomes 0.
void StreakService::ResetStreakProgress() {
    Streak& streak = *m_playerProfile->Streak();
    if (!streak.Joined() || streak.EndDate() < Engine::DateTime::UtcNow()) return;
    const auto configuration = ActiveConfiguration();
    if (!configuration) {
        Engine::Log::Error("ResetStreakProgress: no active streak configuration; the progress stays");
        return;
    }
    int progress = 0;
    for (const auto& [target, reward] : configuration->WinStreak)
        if (target <= streak.Progress()) progress = std::max(progress, target);
    streak.SetProgress(progress);
}

// The index counts milestones from 0. Every check comes before the first grant, so a refused claim
// pays nothing at all.
void StreakService::ClaimStreakReward(int rewardIndex) {
    Streak& streak = *m_playerProfile->Streak();
    const auto configuration = ActiveConfiguration();
    if (!configuration) {
        Engine::Log::Error("ClaimStreakReward {}: no active streak configuration; nothing is paid", rewardIndex);
        return;
    }
    const auto& rewards = streak.Rewards();
    const auto index = static_cast<std::size_t>(rewardIndex);
    // The sign is tested first because a negative index turns into a huge value in the unsigned
    // cast. Both lists are checked since the flag comes from the streak and the reward from the
    // configuration.
    if (rewardIndex < 0 || index >= configuration->WinStreak.size() || !rewards || index >= rewards->size()) {
        Engine::Log::Error("ClaimStreakReward {}: no such milestone; nothing is paid", rewardIndex);
        return;
    }
    // The streak marks claims by target, not by index: index 1 of targets 3, 5 and 10 is marked as
    // 5.
    const int key = (*rewards)[index].first;
    if ((*rewards)[index].second) {
        Engine::Log::Error("ClaimStreakReward {}: milestone {} is claimed already; nothing is paid", rewardIndex, key);
        return;
    }
    for (const auto& [id, amount] : configuration->WinStreak[index].second) GrantReward(id, amount);
    // This flag is what makes a repeated claim stop at the check above.
    streak.SetStreakRewardClaimed(key);
}

// Pays one reward and then reports it. An id that matches no branch below is still passed to the
// profile but sends no event.
void StreakService::GrantReward(const std::string& configuredId, int amount) {
    // The profile's grant maps the booster tiers, holds the counts at their limits, extends a
    // running infinite-lives period from the later of its end and now (so a period that ended
    // before its flag was cleared does not swallow the grant) and logs an unknown id.
    m_playerProfile->AddRewards(RewardsMap{{configuredId, amount}});
    // Mapped for the report only; the profile was given the configured id and does its own
    // mapping.
    const std::string id = AwardIds::IsAwardBoosterType(configuredId) ? AwardIds::BoosterTypeToRandomBooster(configuredId) : configuredId;
    // Captures by reference, which is fine only because it is called within this method and not
    // stored.
    const auto booster = [&](BoosterType type) {
        if (!m_sendBoosterUpdateAnalyticsEventCommand) return;
        Analytics::BoosterUpdateAnalyticsEventData data;
        data.BalanceUpdate = amount;
        data.ScreenName = ScreenName;
        data.BoosterType = type;
        data.GameMode = GameMode::Journey;
        data.TransactionType = TransactionType;
        data.MovesCount = -1;
        m_sendBoosterUpdateAnalyticsEventCommand->Execute(std::move(data));
    };
    if (id == AwardIds::Coins) {
        if (m_sendCurrencyTransactionAnalyticsEventCommand)
            m_sendCurrencyTransactionAnalyticsEventCommand->Execute(
                {amount, std::nullopt, ScreenName, "streak_reward", nullptr, GameMode::Journey, TransactionType});
    } else if (id == AwardIds::InfiniteLife) {
        if (!m_sendInfiniteLivesUpdateAnalyticsEventCommand) return;
        Analytics::InfiniteLivesUpdateAnalyticsEventData data;
        data.ScreenName = ScreenName;
        data.Amount = amount;
        data.GameMode = GameMode::Journey;
        data.ItemTransactionType = TransactionType;
        data.MovesCount = -1;
        m_sendInfiniteLivesUpdateAnalyticsEventCommand->Execute(std::move(data));
    } else if (id == AwardIds::PowerupHammer) {
        booster(BoosterType::Hammer);
    } else if (id == AwardIds::PowerupHand) {
        booster(BoosterType::Hand);
    } else if (id == AwardIds::PowerupShuffle) {
        booster(BoosterType::Shuffle);
    }
}

// The node shares ownership of the service, so a tree may outlive other holders. This needs the
// service itself to be held by a shared_ptr, since shared_from_this throws otherwise.
BehaviorTree::NodePtr StreakService::TryGenerateNewStreakAsNode() {
    return Action([self = shared_from_this()] { self->TryGenerateNewStreak(); });
}
BehaviorTree::NodePtr StreakService::ResetStreakProgressAsNode() {
    return Action([self = shared_from_this()] { self->ResetStreakProgress(); });
}
BehaviorTree::NodePtr StreakService::FinishStreakAsNode() {
    return Action([self = shared_from_this()] { self->FinishStreak(); });
}
// The index is fixed when the node is created, but the milestone's state is checked only when it
// runs.
BehaviorTree::NodePtr StreakService::ClaimStreakRewardAsNode(int rewardIndex) {
    return Action([self = shared_from_this(), rewardIndex] { self->ClaimStreakReward(rewardIndex); });
}
// Needs just the profile, and looks up its streak when the node runs rather than when it is built.
BehaviorTree::NodePtr StreakService::JoinStreakAsNode() {
    return Action([profile = m_playerProfile] { profile->Streak()->Join(); });
}
BehaviorTree::NodePtr StreakService::SetCongratsWasShownAsNode() {
    return Action([profile = m_playerProfile] { profile->Streak()->SetCongratsWasShown(); });
}

} // namespace Client::Runtime
