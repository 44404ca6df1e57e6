#include "packages/behaviortree/Core/Runners/BehaviorTreeExtensions.h"

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeRunner.h"

namespace BehaviorTree::BehaviorTreeExtensions {

namespace {
::Engine::Task<> Observe(::Engine::Task<> run) {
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
        BehaviorTreeRunner runner(updateInterval);
        Observe(runner.Run(node)).Forget();
    });
}

} // namespace BehaviorTree::BehaviorTreeExtensions
