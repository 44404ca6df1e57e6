#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Collection/CollectionStorage.h"
#include "packages/behaviortree/Core/State/Collection/IStateQueue.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree {

// A first-in-first-out queue shared by reference.
// - Value is the owned queue from the front (the next Dequeue) to the back, no copy.
// - SetValue copies the given sequence, then enqueues it in order: its first
//   element becomes the front; writing the queue's own Value keeps its contents.
// - Dequeue and Peek on an empty queue raise InvalidOperationError and change nothing.
// - The indexer reads the element `index` places behind the front in constant time.
template <typename TValue>
class StateQueue : public BaseStateProperty<Seq<TValue>>, public IStateQueue<TValue> {
public:
    StateQueue() = default;

    Seq<TValue> Value() const override { return Seq<TValue>(m_values); }
    void SetValue(Seq<TValue> value) override { m_values->Replace(value); }

    std::shared_ptr<IReadOnlyStateProperty<int>> Count() const final {
        return std::make_shared<FuncStateProperty<int>>([values = m_values] { return static_cast<int>(values->Size()); });
    }

    void Enqueue(TValue value) override {
        m_values->items.push_back(std::move(value));
        m_values->Touch();
    }

    TValue Dequeue() override {
        RequireNotEmpty();
        TValue front = std::move(m_values->items.front());
        m_values->items.pop_front();
        m_values->Touch();
        return front;
    }

    TValue Peek() const override {
        RequireNotEmpty();
        return m_values->items.front();
    }

    bool Contains(const TValue& v) const override { return m_values->Contains(v); }
    void Clear() override { m_values->Clear(); }

    // ArgumentOutOfRangeError when index < 0 or index >= the count.
    virtual TValue operator[](int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_values->Size()) Detail::ThrowIndexOutOfRange(index, "queue", m_values->Size());
        return m_values->AtPosition(static_cast<std::size_t>(index));
    }

private:
    void RequireNotEmpty() const {
        if (m_values->items.empty()) throw ::Engine::InvalidOperationError("The queue is empty.");
    }

    using Storage = Detail::CollectionStorage<TValue, std::deque<TValue>, false>;
    const std::shared_ptr<Storage> m_values = std::make_shared<Storage>();
};

} // namespace BehaviorTree
