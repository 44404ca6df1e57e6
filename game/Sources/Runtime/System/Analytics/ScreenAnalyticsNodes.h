#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

// The popups' screen events as try-nodes: a send that throws is logged and the tree goes on;
// an unset command sends nothing.
namespace Client::Runtime::Analytics::ScreenNodes {

// "Screen_Shown" with the game type of the mode when the node runs, and {"source": source}.
inline BehaviorTree::NodePtr Shown(std::shared_ptr<SendGenericAnalyticsEventCommand> send, std::shared_ptr<GameModeState> mode,
                                   std::string screen, std::function<std::string()> source) {
    return TreeNodes::Action([send = std::move(send), mode = std::move(mode), screen = std::move(screen), source = std::move(source)] {
        if (!send) return;
        SendLevelAnalytics([&] {
            AnalyticsEventData data(Events::ScreenShown);
            data.GameType = GameModeName(mode ? mode->Value() : GameMode::Journey);
            data.ScreenName = screen;
            data.Payload = MakeAnalyticsPayload({{"source", source()}});
            send->Execute(std::move(data));
        });
    });
}
inline BehaviorTree::NodePtr Shown(std::shared_ptr<SendGenericAnalyticsEventCommand> send, std::shared_ptr<GameModeState> mode,
                                   std::string screen, std::string source) {
    return Shown(std::move(send), std::move(mode), std::move(screen), [source = std::move(source)] { return source; });
}

// "Screen_Interaction" with the screen and the element (and the payload, when given).
inline BehaviorTree::NodePtr Interaction(std::shared_ptr<SendScreenInteractionAnalyticsEventCommand> send, std::string screen,
                                         std::string element, std::function<std::shared_ptr<AnalyticsPayload>()> payload = {}) {
    return TreeNodes::Action([send = std::move(send), screen = std::move(screen), element = std::move(element), payload = std::move(payload)] {
        if (!send) return;
        SendLevelAnalytics([&] { send->Execute({element, screen, std::nullopt, payload ? payload() : nullptr}); });
    });
}

} // namespace Client::Runtime::Analytics::ScreenNodes
