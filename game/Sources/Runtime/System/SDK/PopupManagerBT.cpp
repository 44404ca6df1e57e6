/*
 * Wraps calls to the popup manager as tree nodes. Building a node has no effect on the manager;
 * each lambda looks up the instance when the node runs. The three bookkeeping nodes finish at
 * once, while showing popups spans many ticks.
 */
#include "game/Sources/Runtime/System/SDK/PopupManagerBT.h"

#include <utility>

#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/popups/Popups/PopupManager.h"

namespace Client::Runtime::PopupManagerBT {

using SolVendar::Popups::PopupManager;

// The token is ignored, so cancelling it does not close popups or end the task early.
Engine::Task<> ShowPopupCommand::Execute(std::string source, Engine::CancellationToken) {
    return PopupManager::Instance().ShowPopups(std::move(source));
}

BehaviorTree::NodePtr RegisterPopupAsNode(std::shared_ptr<SolVendar::Popups::Popup> popup) {
    return std::make_shared<BehaviorTree::ActionNode>([popup = std::move(popup)] { PopupManager::Instance().RegisterPopup(popup); });
}

BehaviorTree::NodePtr IncrementAppStartCountAsNode() {
    return std::make_shared<BehaviorTree::ActionNode>([] { PopupManager::Instance().IncrementAppStartCount(); });
}

BehaviorTree::NodePtr IncrementGameStartCountAsNode() {
    return std::make_shared<BehaviorTree::ActionNode>([] { PopupManager::Instance().IncrementGameStartCount(); });
}

BehaviorTree::NodePtr ShowPopupsAsNode(std::string source) {
    auto command = std::make_shared<ShowPopupCommand>();
    // The source is copied at each start, so a node that is run again still has it.
    return std::make_shared<LoggedTaskNode>(
        [command, source = std::move(source)] { return command->Execute(source, Engine::CancellationToken::None()); });
}

} // namespace Client::Runtime::PopupManagerBT
