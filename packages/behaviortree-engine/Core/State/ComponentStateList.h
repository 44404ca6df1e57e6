#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <utility>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace BehaviorTree::Engine {

// A state collection held by a component. It owns one collection, empty when the component
// is made and never replaced (a copy of the component gets its own, with the same elements),
// and forwards every member to it unchanged: Value is the live contents, Count the owned
// collection's count property, errors are the collection's.
template <typename TValue>
class ComponentStateList : public ComponentStateProperty<Seq<TValue>>, public virtual IStateList<TValue> {
public:
    Seq<TValue> Value() const override { return m_list->Value(); }
    void SetValue(Seq<TValue> value) override { m_list->SetValue(std::move(value)); }
    std::shared_ptr<IReadOnlyStateProperty<int>> Count() const override { return m_list->Count(); }
    bool Contains(const TValue& value) const override { return m_list->Contains(value); }
    void Clear() override { m_list->Clear(); }
    void Add(TValue value) override { m_list->Add(std::move(value)); }
    bool Remove(const TValue& value) override { return m_list->Remove(value); }
    void Sort(Comparison<TValue> comparison) final { m_list->Sort(std::move(comparison)); }
    TValue operator[](int index) const { return (*m_list)[index]; }

protected:
    ComponentStateList() = default;
    ComponentStateList(const ComponentStateList& other)
        : ComponentStateProperty<Seq<TValue>>(other), m_list(std::make_shared<StateList<TValue>>(other.m_list->Value())) {}

    const std::shared_ptr<StateList<TValue>> m_list = std::make_shared<StateList<TValue>>();
};

} // namespace BehaviorTree::Engine
