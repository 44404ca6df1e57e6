#include "game/Sources/Runtime/System/SDK/PopupManagerBT.h"

#include <utility>

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/Commands/CommandExtension.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime::PopupManagerBT {

using SolVendar::Popups::PopupManager;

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
    return CommandExtension::TryExecuteAsNode(std::make_shared<ShowPopupCommand>(), BehaviorTree::Arg<std::string>(std::move(source)),
                                              BehaviorTree::CancellationSourcePtr{});
}

} // namespace Client::Runtime::PopupManagerBT
