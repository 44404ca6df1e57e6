/*
 * Turns game events into progress on the profile's current week and reports a quest at the moment
 * it completes. Notify does the work, and the NotifyAsNode forms only wrap it in a tree action.
 * The week is taken from the profile at each call and not kept, so a week that was replaced is
 * picked up by the next event.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsObserver.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

WeeklyQuestsObserver::WeeklyQuestsObserver(std::shared_ptr<PlayerProfile> playerProfile,
                                           std::shared_ptr<Analytics::SendEventProgressAnalyticsEventCommand> sendEventProgressAnalyticsEventCommand,
                                           std::shared_ptr<GameModeState> gameModeState)
    : m_playerProfile(std::move(playerProfile)),
      m_sendEventProgressAnalyticsEventCommand(std::move(sendEventProgressAnalyticsEventCommand)),
      m_gameModeState(std::move(gameModeState)) {}

void WeeklyQuestsObserver::Notify(const std::string& questId, int value) {
    WeeklyQuests& week = *m_playerProfile->WeeklyQuests();
    const std::shared_ptr<WeeklyQuestData>* found = week.Quests().Find(questId);
    if (!found || !*found) return;
    // A copy of the pointer, since found points into the week's map and the quest is still used
    // after SetProgress.
    const std::shared_ptr<WeeklyQuestData> quest = *found;
    // This also keeps a finished streak from being reset by a later 0, and the completion event
    // from being sent again for further progress.
    if (quest->QuestProgress() >= quest->Target) return;
    if (questId == WeeklyQuestTypes::CompleteLevelsInRow) {
        // Without a mode state the event counts as one from the journey.
        if (m_gameModeState && m_gameModeState->Value() != GameMode::Journey) return;
        if (value == 0) {
            week.SetProgress(questId, 0);
            return;
        }
    }
    // Added in 64 bits, where two ints cannot overflow. The sum is not cut to Target: 4 of 5 plus
    // 3 is passed on as 7.
    const std::int64_t sum = std::int64_t{quest->QuestProgress()} + value;
    const int progress = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    week.SetProgress(questId, progress);
    if (progress < quest->Target || !m_sendEventProgressAnalyticsEventCommand) return;
    int objective = 0;
    int total = 0;
    // Summed after the progress is stored, so that the quest just finished can count. With stars
    // 10, 20 and 30 and the first two complete, objective is 60 and total is 30.
    for (const auto& [type, each] : week.Quests()) {
        if (!each) continue;
        objective += each->StarReward;
        if (each->QuestProgress() >= each->Target) total += each->StarReward;
    }
    Analytics::EventProgressAnalyticsEventData data;
    data.EventType = "WeeklyQuests";
    data.EventId = quest->ConfigId;
    data.ScreenName = "Game_Screen";
    data.Objective = objective;
    data.TotalProgress = total;
    data.CurrentProgress = quest->StarReward;
    data.GameMode = GameMode::Journey;
    m_sendEventProgressAnalyticsEventCommand->Execute(std::move(data));
}

BehaviorTree::NodePtr WeeklyQuestsObserver::NotifyAsNode(std::string eventName, int progress) {
    return std::make_shared<BehaviorTree::ActionNode>(
        [self = shared_from_this(), eventName = std::move(eventName), progress] { self->Notify(eventName, progress); });
}

// The property is dereferenced at each run, so it must not be null.
BehaviorTree::NodePtr WeeklyQuestsObserver::NotifyAsNode(std::string eventName, BehaviorTree::ReadOnlyPropertyPtr<int> progress) {
    return std::make_shared<BehaviorTree::ActionNode>([self = shared_from_this(), eventName = std::move(eventName),
                                                       progress = std::move(progress)] { self->Notify(eventName, progress->Value()); });
}

} // namespace Client::Runtime
