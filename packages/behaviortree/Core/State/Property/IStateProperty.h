#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree {

// A readable and writable slot of state: `Value()` reads, `SetValue(v)` writes the
// value that the read-only view returns. A write is a write: nothing compares it
// with the old value.
// The read-only base is virtual so that a class can be both a writable property
// and another read-only view of the same value (the state collections are).
template <typename T>
class IStateProperty : public virtual IReadOnlyStateProperty<T> {
public:
    virtual void SetValue(T value) = 0;
};

template <typename T>
using StatePropertyPtr = std::shared_ptr<IStateProperty<T>>;

} // namespace BehaviorTree
