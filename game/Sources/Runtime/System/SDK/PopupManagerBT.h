#pragma once

#include <memory>
#include <string>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/commands/Commands/INoResponseAsyncCommand.h"
#include "packages/popups/Popups/Popup.h"

// Nodes over the platform's one start-up popup manager (PopupManager::Instance()).
namespace Client::Runtime::PopupManagerBT {

// Shows the due popups with the given source; completes when the last one is closed.
class ShowPopupCommand final : public Commands::INoResponseAsyncCommand<std::string> {
public:
    Engine::Task<> Execute(std::string source, Engine::CancellationToken token) override;
};

// Action nodes, Success at every run.
BehaviorTree::NodePtr RegisterPopupAsNode(std::shared_ptr<SolVendar::Popups::Popup> popup);
BehaviorTree::NodePtr IncrementAppStartCountAsNode();
BehaviorTree::NodePtr IncrementGameStartCountAsNode();
// Running until the last due popup is closed, then Success; an error is logged and gives Failure.
BehaviorTree::NodePtr ShowPopupsAsNode(std::string source);

} // namespace Client::Runtime::PopupManagerBT
