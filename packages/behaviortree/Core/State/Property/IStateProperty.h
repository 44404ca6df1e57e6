#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree {

// A readable and writable slot of state: `Value()` reads, `SetValue(v)` writes the
// value that the read-only view returns. A write is a write: nothing compares it
// with the old value.
template <typename T>
class IStateProperty : public IReadOnlyStateProperty<T> {
public:
    virtual void SetValue(T value) = 0;
};

template <typename T>
using StatePropertyPtr = std::shared_ptr<IStateProperty<T>>;

} // namespace BehaviorTree
