/*
 * Builds behaviour tree action nodes that send a screen event when the tree runs them. Building a
 * node sends nothing.
 */
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"

#include <utility>

#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime::AnalyticsNodes {

BehaviorTree::NodePtr ScreenShown(std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender, std::string gameType,
                                  std::string screen, std::string source) {
    // Captures by copy, so the node keeps the sender alive and its strings valid after the builder
    // returns.
    return std::make_shared<BehaviorTree::ActionNode>([=] {
        if (!sender) return;
        // Built afresh on each run, so moving it away leaves the captured strings intact for the
        // next run.
        Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
        data.GameType = gameType;
        data.ScreenName = screen;
        data.Payload = Analytics::MakeAnalyticsPayload({{"source", Analytics::AnalyticsValue(source)}});
        sender->Execute(std::move(data));
    });
}

BehaviorTree::NodePtr ScreenInteraction(std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> sender,
                                        std::string screen, std::string element, std::optional<GameMode> mode) {
    return std::make_shared<BehaviorTree::ActionNode>([=] {
        // The element comes before the screen here, the reverse of this function's parameters.
        // Both are strings, so a swap would still compile.
        if (sender) sender->Execute({element, screen, mode, nullptr});
    });
}

} // namespace Client::Runtime::AnalyticsNodes
