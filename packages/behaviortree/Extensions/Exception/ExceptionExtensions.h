#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Nodes that throw at every tick and never return a status.
namespace BehaviorTree::ExceptionExtensions {

// Rethrows the very exception object given. A null pointer raises NullReferenceError.
inline NodePtr Throw(std::exception_ptr exception) {
    return std::make_shared<ActionNode>([exception = std::move(exception)] {
        if (!exception) throw ::Engine::NullReferenceError("Throw has no exception.");
        std::rethrow_exception(exception);
    });
}

// Reads the property and rethrows the exception it holds at that tick, as stored
// (an error property of a command node, say). A property holding no exception, or
// a null property, raises NullReferenceError.
inline NodePtr Throw(ReadOnlyPropertyPtr<std::exception_ptr> exception) {
    return std::make_shared<ActionNode>([exception = std::move(exception)] {
        std::exception_ptr held = ::Engine::Deref(exception, "Exception property").Value();
        if (!held) throw ::Engine::NullReferenceError("The exception property holds no exception.");
        std::rethrow_exception(held);
    });
}

} // namespace BehaviorTree::ExceptionExtensions
