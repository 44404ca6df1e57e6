#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <utility>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"
#include "packages/behaviortree/Core/State/Collection/StateStack.h"

namespace BehaviorTree::Engine {

// A state collection held by a component. It owns one collection, empty when the component
// is made and never replaced (a copy of the component gets its own, with the same elements),
// and forwards every member to it unchanged: Value is the live contents, Count the owned
// collection's count property, errors are the collection's.
template <typename TValue>
class ComponentStateStack : public ComponentStateProperty<Seq<TValue>>, public virtual IStateStack<TValue> {
public:
    Seq<TValue> Value() const override { return m_stack->Value(); }
    void SetValue(Seq<TValue> value) override { m_stack->SetValue(std::move(value)); }
    std::shared_ptr<IReadOnlyStateProperty<int>> Count() const final { return m_stack->Count(); }
    bool Contains(const TValue& value) const override { return m_stack->Contains(value); }
    void Clear() override { m_stack->Clear(); }
    void Push(TValue value) override { m_stack->Push(std::move(value)); }
    TValue Peek() const override { return m_stack->Peek(); }
    TValue Pop() override { return m_stack->Pop(); }

protected:
    ComponentStateStack() = default;
    ComponentStateStack(const ComponentStateStack& other)
        : ComponentStateProperty<Seq<TValue>>(other), m_stack(std::make_shared<StateStack<TValue>>()) {
        m_stack->SetValue(other.m_stack->Value());
    }

    const std::shared_ptr<StateStack<TValue>> m_stack = std::make_shared<StateStack<TValue>>();
};

} // namespace BehaviorTree::Engine
