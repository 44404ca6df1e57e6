#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <exception>
#include <string>

#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

namespace BehaviorTree::Engine::ExceptionExtensions {

// Writes one error entry: the exception's message, one space, `message` (empty when
// omitted); Success. A missing exception (none given, or none held) raises
// MissingObjectError and logs nothing. The held form serves the error property of a
// failed command.
NodePtr LogErrorAsNode(Arg<std::exception_ptr> exception, std::string message = {});

} // namespace BehaviorTree::Engine::ExceptionExtensions
