#pragma once

#include <utility>

#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace BehaviorTree {

// A stored value: T{} until written. Reading returns it; writing stores it,
// also when it equals the stored one. Reads and writes allocate nothing beyond
// what T's own copy does, and PeekValue lends the value without a copy.
template <typename T>
class StateProperty final : public BaseStateProperty<T> {
public:
    StateProperty() = default;
    explicit StateProperty(T value) : m_value(std::move(value)) {}

    T Value() const override { return m_value; }
    const T* PeekValue() const noexcept override { return &m_value; }
    void SetValue(T value) override { m_value = std::move(value); }

private:
    T m_value{};
};

} // namespace BehaviorTree
