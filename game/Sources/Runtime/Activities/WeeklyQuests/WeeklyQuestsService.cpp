/*
 * Turns the weekly-quests configuration into a stored week and pays the chests of that week.
 * Generation reads the profile's record, builds quests, chest targets and carried chests in local
 * values, and writes the record once at the end, so a failure on the way leaves the old week in
 * place. Claims work on the stored record and on the chest object itself, which is held through a
 * shared_ptr. The node factories wrap the same operations for behavior trees and keep the service
 * alive while a node exists.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

namespace {

using Quest = WeeklyQuestsConfiguration::WeeklyQuest;
using Chests = std::vector<std::shared_ptr<WeeklyRewardData>>;

// A week that could not be made; the reason is the message.
struct WeekError {
    std::string reason;
};

// Step 2: the week's templates, quest key -> template, in the order chosen.
OrderedMap<std::string, Quest> ChooseTemplates(const WeeklyQuestsConfiguration& configuration, int week) {
    OrderedMap<std::string, Quest> chosen;
    // Start weeks count from 1: with three start lists, weeks 1 to 3 use them and week 4 is drawn
    // by rank. The lists must be keyed without gaps, since a missing key below the count ends in
    // an error and not in a draw.
    if (week <= static_cast<int>(configuration.StartQuests.size())) {
        const auto* list = configuration.StartQuests.Find(week);
        if (!list) throw WeekError{"no start quests for week " + std::to_string(week)};
        // Walked from the back: GenerateNewWeek lets the later quest of a type win, so of two
        // start quests of one type the one listed first stays.
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (chosen.Contains(it->QuestId)) throw WeekError{"start quest '" + it->QuestId + "' is listed twice"};
            const std::optional<Quest> quest = configuration.Resolve(*it);
            if (!quest) throw WeekError{"start quest '" + it->QuestId + "' is not a configured quest"};
            chosen.Set(it->QuestId, *quest);
        }
        return chosen;
    }
    // Shared by the ranks, so a group drawn for one rank is closed to the ranks after it, and a
    // rank can run out although it has enough groups of its own.
    std::set<std::string> groups;
    for (const auto& [rank, count] : configuration.QuestsNumberByRank) {
        for (int n = 0; n < count; ++n) {
            std::vector<const std::pair<std::string, Quest>*> candidates;
            for (const auto& entry : configuration.WeeklyQuests)
                if (entry.second.Rank == rank && !groups.count(entry.second.Group) && !chosen.Contains(entry.first))
                    candidates.push_back(&entry);
            if (candidates.empty())
                throw WeekError{"rank '" + rank + "' has fewer than " + std::to_string(count) + " quests of distinct groups"};
            const auto* pick = candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
            groups.insert(pick->second.Group);
            chosen.Set(pick->first, pick->second);
        }
    }
    return chosen;
}

} // namespace

WeeklyQuestsService::WeeklyQuestsService(std::shared_ptr<PlayerProfile> playerProfile,
                                         std::shared_ptr<WeeklyQuestsConfigurationProvider> weeklyQuestsConfigurationProvider,
                                         std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> sendEventCompleteAnalyticsEventCommand,
                                         std::shared_ptr<Analytics::SendRewardsAnalyticsCommand> sendRewardsAnalyticsCommand)
    : m_playerProfile(std::move(playerProfile)),
      m_weeklyQuestsConfigurationProvider(std::move(weeklyQuestsConfigurationProvider)),
      m_sendEventCompleteAnalyticsEventCommand(std::move(sendEventCompleteAnalyticsEventCommand)),
      m_sendRewardsAnalyticsCommand(std::move(sendRewardsAnalyticsCommand)) {}

void WeeklyQuestsService::TryGenerateNewWeek() {
    // An end equal to now counts as over. One call makes one week, however long ago the old one
    // ended, since the new end is reckoned from now.
    if (m_playerProfile->WeeklyQuests()->EndDate() <= Engine::DateTime::UtcNow()) GenerateNewWeek();
}

void WeeklyQuestsService::GenerateNewWeek() {
    WeeklyQuests& old = *m_playerProfile->WeeklyQuests();
    try {
        const auto configuration = m_weeklyQuestsConfigurationProvider->Configuration();
        if (!configuration) throw WeekError{"no weekly-quests configuration"};
        const int week = old.CurrentWeekIndex() + 1;
        const OrderedMap<std::string, Quest> templates = ChooseTemplates(*configuration, week);

        // Quests are kept by type: of two templates of one type the later one stays.
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
        for (const auto& [key, quest] : templates) {
            if (const auto* earlier = quests.Find(quest.Type))
                Engine::Log::Info("Weekly quests: quest '{}' takes the place of '{}' of type '{}'", key, (*earlier)->ConfigId, quest.Type);
            quests.Set(quest.Type, std::make_shared<WeeklyQuestData>(key, quest.Objective, quest.Reward, quest.Description));
        }
        // Summed after same-type quests were dropped, so chest targets rest on the quests that
        // were kept. Quests of 10, 20 and 30 stars give 60, and a chest at 50 percent then needs
        // 30.
        int stars = 0;
        for (const auto& [type, quest] : quests) stars = AddClamped(stars, quest->StarReward, "weekly quest stars");

        Chests chests;
        for (const auto& reward : configuration->WeeklyRewards) {
            auto chest = std::make_shared<WeeklyRewardData>();
            chest->ChestLevel = static_cast<int>(chests.size());
            chest->Target = RoundRewardTarget(reward.Target, stars);
            for (const auto& [id, amount] : reward.Rewards) {
                // The booster is drawn here and stored, so the chest holds a concrete reward
                // before it is paid. The draw may hit an id the chest holds already; the week is
                // then refused rather than one amount replacing the other.
                const std::string granted = AwardIds::IsAwardBoosterType(id) ? AwardIds::BoosterTypeToRandomBooster(id) : id;
                if (chest->Rewards.Contains(granted)) throw WeekError{"chest " + std::to_string(chest->ChestLevel) + " pays '" + granted + "' twice"};
                chest->Rewards.Set(granted, amount);
            }
            chests.push_back(std::move(chest));
        }

        // Must be read before Set replaces the record. Progress decides here and not the claimed
        // mark, so a finished quest the player left unclaimed still counts towards carrying a
        // chest.
        int earned = 0;
        for (const auto& [type, quest] : old.Quests())
            if (quest && quest->QuestProgress() >= quest->Target) earned += quest->StarReward;
        Chests carried;
        for (const auto& chest : old.WeeklyRewards())
            if (chest && chest->Target <= earned && !chest->Claimed) carried.push_back(chest);
        for (const auto& chest : old.UnclaimedWeeklyRewards())
            if (chest && !chest->Claimed) carried.push_back(chest);

        // Cleared so that a later failure is logged even if its reason is the same as before.
        m_loggedError.reset();
        old.Set(std::move(quests), std::move(chests), Engine::DateTime::UtcNow().AddDays(7), week, std::move(carried),
                configuration->Version);
    } catch (const WeekError& error) {
        if (m_loggedError != error.reason) Engine::Log::Error("Weekly quests: no new week ({}); the week stays", error.reason);
        m_loggedError = error.reason;
    } catch (const std::exception& error) {
        const std::string reason = error.what();
        if (m_loggedError != reason) Engine::Log::Error("Weekly quests: no new week ({}); the week stays", reason);
        m_loggedError = reason;
    }
}

int WeeklyQuestsService::RoundRewardTarget(int target, int sumStarReward) {
    // 35 percent of 50 stars is 17.5, rounded to 18; 18 leaves 3 over 15 and becomes 20. 10
    // percent of 20 stars is 2 and becomes 0, a target met without any star.
    const float p = static_cast<float>(target) * static_cast<float>(sumStarReward) / 100.0f;
    const float rounded = std::nearbyint(p); // halves to the even neighbour
    // Keeps the cast inside int, with room left for the 5 added at the end. A NaN passes through
    // clamp, hence the test on the next line.
    const float held = std::clamp(rounded, -2.0e9f, 2.0e9f);
    const int v = std::isnan(held) ? 0 : static_cast<int>(held);
    const int q = v / 5;
    const int r = v - 5 * q;
    return r >= 3 ? 5 * q + 5 : 5 * q;
}

void WeeklyQuestsService::ClaimQuest(const std::string& questId) { m_playerProfile->WeeklyQuests()->SetQuestClaimed(questId); }

void WeeklyQuestsService::ClaimWeeklyReward(const std::shared_ptr<WeeklyRewardData>& chest) {
    if (!chest) {
        Engine::Log::Error("Weekly quests: no chest to claim; nothing is paid");
        return;
    }
    if (chest->Claimed) {
        Engine::Log::Error("Weekly quests: chest {} is claimed already; nothing is paid", chest->ChestLevel);
        return;
    }
    m_playerProfile->AddRewards(chest->Rewards);
    // Without a command the reporting is skipped, while the payment and the mark still stand.
    if (m_sendRewardsAnalyticsCommand) {
        Analytics::SendRewardsAnalyticsCommand::Input input;
        input.Rewards.assign(chest->Rewards.begin(), chest->Rewards.end());
        input.AnalyticsScreen = "Weekly_Quests_Popup";
        input.AnalyticsCurrencyRewardType = "weekly_quest_reward";
        input.ItemTransactionRewardType = "weekly_quests";
        input.GameMode = GameMode::Journey;
        m_sendRewardsAnalyticsCommand->Execute(std::move(input));
    }
    // Set before the check below, which must count the chest just paid.
    chest->Claimed = true;
    WeeklyQuests& week = *m_playerProfile->WeeklyQuests();
    week.SetWeeklyRewardClaimed(chest);
    const auto& chests = week.WeeklyRewards();
    const bool all = std::all_of(chests.begin(), chests.end(), [](const auto& each) { return each && each->Claimed; });
    if (!all || !m_sendEventCompleteAnalyticsEventCommand) return;
    Analytics::EventCompleteAnalyticsEventData data;
    data.EventType = "Weekly_Quests_Quest";
    data.ScreenName = "Weekly_Quests_Popup";
    data.ArgumentType = "event_id";
    data.GameMode = GameMode::Journey;
    m_sendEventCompleteAnalyticsEventCommand->Execute(std::move(data));
}

BehaviorTree::NodePtr WeeklyQuestsService::TryGenerateNewWeekAsNode() {
    return std::make_shared<BehaviorTree::ActionNode>([self = shared_from_this()] { self->TryGenerateNewWeek(); });
}

BehaviorTree::NodePtr WeeklyQuestsService::ClaimQuestAsNode(std::string questId) {
    return std::make_shared<BehaviorTree::ActionNode>([self = shared_from_this(), questId = std::move(questId)] { self->ClaimQuest(questId); });
}

// The property is read when the node runs, so it pays the chest selected at that moment;
// ClaimQuestAsNode instead fixes its id when the node is made.
BehaviorTree::NodePtr WeeklyQuestsService::ClaimWeeklyRewardAsNode(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<WeeklyRewardData>> chest) {
    return std::make_shared<BehaviorTree::ActionNode>(
        [self = shared_from_this(), chest = std::move(chest)] { self->ClaimWeeklyReward(chest->Value()); });
}

} // namespace Client::Runtime
