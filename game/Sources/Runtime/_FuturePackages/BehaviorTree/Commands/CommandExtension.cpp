/*
 * Builds the two halves of a guarded command: a leaf that turns an exception into Failure and a
 * wrapper that logs it. Both must get the same error slot, which carries the exception from the
 * catch to the log.
 */
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/Commands/CommandExtension.h"

#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime::CommandExtension::Detail {

using BehaviorTree::NodeStatus;

ErrorSlot NewErrorSlot() { return std::make_shared<BehaviorTree::StateProperty<std::exception_ptr>>(); }

BehaviorTree::NodePtr Guard(BehaviorTree::NodePtr mainChild, ErrorSlot errorSlot) {
    auto log = std::make_shared<BehaviorTree::ActionNode>(
        [errorSlot = std::move(errorSlot)] { Engine::Log::Exception(errorSlot->Value()); });
    // Without AlwaysFailure, a log action that succeeds would make the Selector succeed and hide
    // the failed command.
    return std::make_shared<BehaviorTree::Selector>(
        BehaviorTree::NodeList{std::move(mainChild), std::make_shared<BehaviorTree::AlwaysFailure>(std::move(log))});
}

BehaviorTree::NodePtr GuardedCall(std::function<void()> call, ErrorSlot errorSlot) {
    return std::make_shared<BehaviorTree::FuncNode>([call = std::move(call), errorSlot = std::move(errorSlot)] {
        try {
            call();
        } catch (...) {
            // current_exception keeps the exception alive after this handler ends, so the log
            // action can still read it.
            errorSlot->SetValue(std::current_exception());
            return NodeStatus::Failure;
        }
        return NodeStatus::Success;
    });
}

} // namespace Client::Runtime::CommandExtension::Detail
