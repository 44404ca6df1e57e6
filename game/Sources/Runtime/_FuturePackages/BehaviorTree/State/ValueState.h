#pragma once

#include <utility>

#include "engine/Core/Event.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Client::Runtime {

// A plain value holder: SetValue stores, Value reads, nothing is raised.
template <typename T>
class ValueState : public BehaviorTree::BaseStateProperty<T> {
public:
    ValueState() = default;
    explicit ValueState(T value) : m_value(std::move(value)) {}

    T Value() const override { return m_value; }
    void SetValue(T value) override { m_value = std::move(value); }

private:
    T m_value{};
};

// A value holder whose every write raises Changed, also when the value is unchanged.
template <typename T>
class ChangedValueState : public BehaviorTree::BaseStateProperty<T> {
public:
    ChangedValueState() = default;
    explicit ChangedValueState(T value) : m_value(std::move(value)) {}

    T Value() const override { return m_value; }
    void SetValue(T value) override {
        m_value = std::move(value);
        Changed.Invoke();
    }

    Engine::Event<> Changed;

private:
    T m_value{};
};

} // namespace Client::Runtime
