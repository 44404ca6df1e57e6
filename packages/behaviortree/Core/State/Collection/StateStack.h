#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Collection/CollectionStorage.h"
#include "packages/behaviortree/Core/State/Collection/IStateStack.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree {

// A last-in-first-out stack shared by reference.
// - Value is the owned stack from the top (the last pushed) to the bottom, no copy.
// - SetValue copies the given sequence, then pushes it in order, so its last element
//   ends on top and Value then yields it reversed; writing a stack's Value into
//   another stack reverses the order, into itself keeps the elements.
// - Pop and Peek on an empty stack raise InvalidOperationError and change nothing.
// No indexer.
template <typename TValue>
class StateStack : public BaseStateProperty<Seq<TValue>>, public IStateStack<TValue> {
public:
    StateStack() = default;

    Seq<TValue> Value() const override { return Seq<TValue>(m_values); }
    void SetValue(Seq<TValue> value) override { m_values->Replace(value); }

    std::shared_ptr<IReadOnlyStateProperty<int>> Count() const final {
        return std::make_shared<FuncStateProperty<int>>([values = m_values] { return static_cast<int>(values->Size()); });
    }

    bool Contains(const TValue& v) const override { return m_values->Contains(v); }
    void Clear() override { m_values->Clear(); }

    void Push(TValue v) override {
        m_values->items.push_back(std::move(v));
        m_values->Touch();
    }

    TValue Peek() const override {
        RequireNotEmpty();
        return m_values->items.back();
    }

    TValue Pop() override {
        RequireNotEmpty();
        TValue top = std::move(m_values->items.back());
        m_values->items.pop_back();
        m_values->Touch();
        return top;
    }

private:
    void RequireNotEmpty() const {
        if (m_values->items.empty()) throw ::Engine::InvalidOperationError("The stack is empty.");
    }

    using Storage = Detail::CollectionStorage<TValue, Detail::GrowableArray<TValue>, true>;
    const std::shared_ptr<Storage> m_values = std::make_shared<Storage>();
};

} // namespace BehaviorTree
