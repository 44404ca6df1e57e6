#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <utility>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"
#include "packages/behaviortree/Core/State/Collection/StateQueue.h"

namespace BehaviorTree::Engine {

// A state collection held by a component. It owns one collection, empty when the component
// is made and never replaced (a copy of the component gets its own, with the same elements),
// and forwards every member to it unchanged: Value is the live contents, Count the owned
// collection's count property, errors are the collection's.
template <typename TValue>
class ComponentStateQueue : public ComponentStateProperty<Seq<TValue>>, public virtual IStateQueue<TValue> {
public:
    Seq<TValue> Value() const override { return m_queue->Value(); }
    void SetValue(Seq<TValue> value) override { m_queue->SetValue(std::move(value)); }
    std::shared_ptr<IReadOnlyStateProperty<int>> Count() const final { return m_queue->Count(); }
    void Enqueue(TValue value) override { m_queue->Enqueue(std::move(value)); }
    TValue Dequeue() override { return m_queue->Dequeue(); }
    TValue Peek() const override { return m_queue->Peek(); }
    bool Contains(const TValue& value) const override { return m_queue->Contains(value); }
    void Clear() override { m_queue->Clear(); }
    TValue operator[](int index) const { return (*m_queue)[index]; }

protected:
    ComponentStateQueue() = default;
    ComponentStateQueue(const ComponentStateQueue& other)
        : ComponentStateProperty<Seq<TValue>>(other), m_queue(std::make_shared<StateQueue<TValue>>()) {
        m_queue->SetValue(other.m_queue->Value());
    }

    const std::shared_ptr<StateQueue<TValue>> m_queue = std::make_shared<StateQueue<TValue>>();
};

} // namespace BehaviorTree::Engine
