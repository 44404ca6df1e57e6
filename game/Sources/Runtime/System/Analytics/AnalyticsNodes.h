#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

// The analytics steps of the screens: nodes that send one event when they run and
// always succeed (a missing command sends nothing).
namespace Client::Runtime::AnalyticsNodes {

// "Screen_Shown" with the game type, the screen and the payload {"source": source}.
BehaviorTree::NodePtr ScreenShown(std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender, std::string gameType,
                                  std::string screen, std::string source);

// "Screen_Interaction" of the element on the screen, the game type of the current mode (or the
// one given).
BehaviorTree::NodePtr ScreenInteraction(std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> sender,
                                        std::string screen, std::string element, std::optional<GameMode> mode = std::nullopt);

} // namespace Client::Runtime::AnalyticsNodes
