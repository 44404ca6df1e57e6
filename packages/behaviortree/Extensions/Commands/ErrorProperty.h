#pragma once

#include <exception>
#include <memory>

#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree {

// The optional property a command node writes the exception of a failed run to.
// It holds the exception object itself; it is written only on failure and never
// cleared, so a later success leaves the earlier exception in place.
using ErrorProperty = IStateProperty<std::exception_ptr>;
using ErrorPropertyPtr = std::shared_ptr<ErrorProperty>;

} // namespace BehaviorTree
