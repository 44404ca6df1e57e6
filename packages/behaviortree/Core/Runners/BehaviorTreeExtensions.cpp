/*
 * Wraps a tree in an action that starts it on a runner of its own, unless an earlier run still
 * drives it, and hands the task to Observe, which absorbs the outcome.
 */
#include "packages/behaviortree/Core/Runners/BehaviorTreeExtensions.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeRunner.h"
#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"
#include "packages/behaviortree/Extensions/Linq/ToStringExtension.h"

namespace BehaviorTree::BehaviorTreeExtensions {

namespace {
::Engine::Task<> Observe(::Engine::Task<> run) {
    // Nobody awaits the detached task, so a failure is logged here; a cancelled run counts as a
    // normal end and stays silent.
    try {
        co_await run;
    } catch (const ::Engine::OperationCanceledError&) {
    } catch (...) {
        ::Engine::Log::Exception(std::current_exception(), "A tree detached by EndWithOtherRunner failed");
    }
}
} // namespace

NodePtr EndWithOtherRunner(NodePtr node, int updateInterval) {
    return std::make_shared<ActionNode>([node = std::move(node), updateInterval] {
        // A run still going is not an error of the new one: warn and leave it be.
        if (TreeDriveLease::IsDriven(node)) {
            const auto& running = *node;
            ::Engine::Log::Warning("EndWithOtherRunner: the tree {} is still running from an earlier start; not started "
                                   "again.",
                                   ToStringExtension::Detail::TypeName(typeid(running)));
            return;
        }
        // The run keeps the runner's state alive past this scope. A null node passes the check
        // above and makes Run throw out of the tick.
        BehaviorTreeRunner runner(updateInterval);
        Observe(runner.Run(node)).Forget();
    });
}

} // namespace BehaviorTree::BehaviorTreeExtensions
