#pragma once

#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree {

// Abstract base of the stored properties (StateProperty, BoolStateProperty,
// IntStateProperty, the state collections): subclasses supply Value and SetValue.
// IStateProperty is a virtual base, shared with the collection interfaces.
template <typename T>
class BaseStateProperty : public virtual IStateProperty<T> {
protected:
    BaseStateProperty() = default;
};

} // namespace BehaviorTree
