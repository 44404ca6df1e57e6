#pragma once

#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree {

// Abstract base of the stored properties (StateProperty, BoolStateProperty,
// IntStateProperty, the state collections): subclasses supply Value and SetValue.
template <typename T>
class BaseStateProperty : public IStateProperty<T> {
protected:
    BaseStateProperty() = default;
};

} // namespace BehaviorTree
