#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// Advances the current week's quest of a type. Notify, in order:
//  1. no quest of that type, or the quest complete: nothing;
//  2. "complete_levels_in_row" outside the journey: nothing; with 0 in the journey: progress 0,
//     no analytics;
//  3. progress += value (held at the int range), stored through WeeklyQuests::SetProgress;
//  4. when that completes the quest: Event_Progress "WeeklyQuests" on "Game_Screen" with the
//     quest's ConfigId, the week's stars, the completed stars and this quest's stars.
class WeeklyQuestsObserver final : public IWeeklyQuestsObserver, public std::enable_shared_from_this<WeeklyQuestsObserver> {
public:
    WeeklyQuestsObserver(std::shared_ptr<PlayerProfile> playerProfile,
                         std::shared_ptr<Analytics::SendEventProgressAnalyticsEventCommand> sendEventProgressAnalyticsEventCommand,
                         std::shared_ptr<GameModeState> gameModeState);

    void Notify(const std::string& questId, int value) override;

    // Action nodes that call Notify each time they run and succeed; the second reads the
    // value when it runs. They hold the observer (made shared).
    BehaviorTree::NodePtr NotifyAsNode(std::string eventName, int progress);
    BehaviorTree::NodePtr NotifyAsNode(std::string eventName, BehaviorTree::ReadOnlyPropertyPtr<int> progress);

private:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendEventProgressAnalyticsEventCommand> m_sendEventProgressAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
};

} // namespace Client::Runtime
