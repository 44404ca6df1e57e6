#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"

namespace Client::Runtime {

// The connectivity check as a node: Running until the check's task ends, then Success with its
// answer in `connected`. A check that throws, at once or through its task (or none at all), is
// logged as "<message> <what>" and answers false.
class CheckConnectionNode final : public BehaviorTree::BehaviorAction {
public:
    CheckConnectionNode(std::shared_ptr<ICheckInternetConnectionCommand> check, std::shared_ptr<bool> connected, std::string what)
        : m_check(std::move(check)), m_connected(std::move(connected)), m_what(std::move(what)) {}

    void OnStart() override;
    BehaviorTree::NodeStatus Execute() override;

private:
    void Report(const std::exception_ptr& error);

    std::shared_ptr<ICheckInternetConnectionCommand> m_check;
    std::shared_ptr<bool> m_connected;
    std::string m_what;
    std::optional<Engine::Task<bool>> m_task;
};

} // namespace Client::Runtime
