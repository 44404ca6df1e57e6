/*
 * Builds a leaf that reads its exception on each run, so a held error property may be filled after
 * the tree is built.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/ExceptionExtensions.h"

#include "engine/Core/Log.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace BehaviorTree::Engine::ExceptionExtensions {

NodePtr LogErrorAsNode(Arg<std::exception_ptr> exception, std::string message) {
    return std::make_shared<ActionNode>([exception = std::move(exception), message = std::move(message)] {
        const std::exception_ptr error = Detail::ReadBound(exception, "exception");
        // An exception_ptr can itself be null, so an argument that was read successfully still
        // needs this test.
        if (!error) throw ::Engine::MissingObjectError("The exception to log has not been assigned.");
        ::Engine::Log::Write(::Engine::LogLevel::Error, ::Engine::DescribeException(error) + " " + message);
    });
}

} // namespace BehaviorTree::Engine::ExceptionExtensions
