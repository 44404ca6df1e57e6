#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime::CalendarInteraction {

// An action node: "Screen_Interaction" on the screen "Calendar" with `element` and the game
// mode DailyChallenge; Success. An unset command sends nothing; a failing send is logged.
inline BehaviorTree::NodePtr Send(std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> command, std::string element) {
    return TreeNodes::Action([command = std::move(command), element = std::move(element)] {
        if (!command) return;
        SendLevelAnalytics([&] { command->Execute({element, "Calendar", GameMode::DailyChallenge, nullptr}); });
    });
}

} // namespace Client::Runtime::CalendarInteraction
