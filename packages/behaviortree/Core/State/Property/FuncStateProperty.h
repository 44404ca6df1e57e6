#pragma once

#include <functional>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree {

// A computed value: every read calls the function; nothing is cached. A missing
// function raises NullReferenceError at the read, not at construction.
template <typename T>
class FuncStateProperty final : public IReadOnlyStateProperty<T> {
public:
    explicit FuncStateProperty(std::function<T()> stateFunc) : m_stateFunc(std::move(stateFunc)) {}

    T Value() const override {
        if (!m_stateFunc) throw ::Engine::NullReferenceError("FuncStateProperty has no function.");
        return m_stateFunc();
    }

private:
    std::function<T()> m_stateFunc;
};

} // namespace BehaviorTree
