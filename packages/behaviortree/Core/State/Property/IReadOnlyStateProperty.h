#pragma once

#include <memory>

namespace BehaviorTree {

// A readable slot of state. Values are pulled: a derived property recomputes at
// every read and nothing notifies. Spelling in C++: `Value()` reads; writable
// properties add `SetValue(v)` (see IStateProperty). Shared through std::shared_ptr.
template <typename T>
class IReadOnlyStateProperty {
public:
    using ValueType = T;

    virtual ~IReadOnlyStateProperty() = default;
    virtual T Value() const = 0;
};

template <typename T>
using ReadOnlyPropertyPtr = std::shared_ptr<IReadOnlyStateProperty<T>>;

} // namespace BehaviorTree
