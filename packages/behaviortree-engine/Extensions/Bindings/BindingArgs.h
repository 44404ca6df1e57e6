#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

namespace BehaviorTree::Engine::Detail {

// The value of a binding's argument when its node runs or its property is read. A held form
// whose property is missing raises MissingObjectError (a null target of an engine binding)
// instead of the core's null-reference error.
template <typename T>
T ReadBound(const Arg<T>& argument, const char* what) {
    if (argument.IsProperty() && !argument.GetProperty())
        throw ::Engine::MissingObjectError(std::string("The ") + what + " property has not been assigned.");
    return argument.Get();
}

} // namespace BehaviorTree::Engine::Detail
