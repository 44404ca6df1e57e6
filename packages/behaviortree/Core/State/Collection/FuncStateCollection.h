#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree {

// A read-only collection computed by a function: every read of Value calls it, and
// every read of a Count property calls it and counts what it yields (a full pass
// unless the sequence knows its size). Nothing is cached, so a function that yields
// a different sequence each time can report a count that the next Value does not
// match. A missing function raises NullReferenceError at the read.
template <typename TValue>
class FuncStateCollection final : public IReadOnlyStateCollection<TValue> {
public:
    explicit FuncStateCollection(std::function<Seq<TValue>()> func)
        : m_func(std::make_shared<std::function<Seq<TValue>()>>(std::move(func))) {}

    Seq<TValue> Value() const override { return Call(*m_func); }

    std::shared_ptr<IReadOnlyStateProperty<int>> Count() const override {
        return std::make_shared<FuncStateProperty<int>>([func = m_func] { return static_cast<int>(Call(*func).Count()); });
    }

private:
    static Seq<TValue> Call(const std::function<Seq<TValue>()>& func) {
        if (!func) throw ::Engine::NullReferenceError("FuncStateCollection has no function.");
        return func();
    }

    // Shared with the Count properties, which may outlive the collection.
    std::shared_ptr<std::function<Seq<TValue>()>> m_func;
};

} // namespace BehaviorTree
