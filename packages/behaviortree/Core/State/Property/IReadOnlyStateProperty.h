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

    // The value the property holds, lent without a copy; null when it has none to
    // lend (a computed value), and Value() is read instead. Valid until the property
    // is written or destroyed. Read-only operators read through WithValue.
    virtual const T* PeekValue() const noexcept { return nullptr; }
};

// Calls f with the property's value as a const T&: the held value itself where the
// property lends it, else one read of Value(). Returns what f returns.
template <typename T, typename F>
decltype(auto) WithValue(const IReadOnlyStateProperty<T>& property, F&& f) {
    if (const T* held = property.PeekValue()) return f(*held);
    return f(property.Value());
}

template <typename T>
using ReadOnlyPropertyPtr = std::shared_ptr<IReadOnlyStateProperty<T>>;

} // namespace BehaviorTree
