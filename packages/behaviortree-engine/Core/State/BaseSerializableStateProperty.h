#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstdint>
#include <type_traits>
#include <utility>

#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace BehaviorTree::Engine {

// A simple value edited as a field of a component or asset. Value returns m_value and
// SetValue stores the new one: no comparison, no change event.
template <typename TValue>
class BaseSerializableStateProperty : public BaseStateProperty<TValue> {
    static_assert(std::is_default_constructible_v<TValue>);

public:
    TValue Value() const override { return m_value; }
    void SetValue(TValue value) override { m_value = std::move(value); }

protected:
    BaseSerializableStateProperty() : m_value() {}
    explicit BaseSerializableStateProperty(TValue value) : m_value(std::move(value)) {}

    TValue m_value;
};

// The simple types; each converts implicitly from its plain value into a new object.
#define BT_ENGINE_SIMPLE_STATE_PROPERTY(Name, Type)                                 \
    class Name final : public BaseSerializableStateProperty<Type> {                 \
    public:                                                                         \
        Name() = default;                                                           \
        Name(Type value) { SetValue(value); } /* NOLINT: implicit on purpose */     \
    };

BT_ENGINE_SIMPLE_STATE_PROPERTY(BoolStateProperty, bool)
BT_ENGINE_SIMPLE_STATE_PROPERTY(DoubleStateProperty, double)
BT_ENGINE_SIMPLE_STATE_PROPERTY(FloatStateProperty, float)
BT_ENGINE_SIMPLE_STATE_PROPERTY(IntStateProperty, std::int32_t)
BT_ENGINE_SIMPLE_STATE_PROPERTY(LongStateProperty, std::int64_t)
BT_ENGINE_SIMPLE_STATE_PROPERTY(UintStateProperty, std::uint32_t)
BT_ENGINE_SIMPLE_STATE_PROPERTY(UlongStateProperty, std::uint64_t)

#undef BT_ENGINE_SIMPLE_STATE_PROPERTY

} // namespace BehaviorTree::Engine
