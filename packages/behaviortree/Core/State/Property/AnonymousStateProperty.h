#pragma once

#include <functional>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree {

// A value forwarded to a getter and a setter: every read calls the getter, every
// write calls the setter (also with an unchanged value). Nothing is stored. A
// missing getter or setter raises NullReferenceError when it is needed.
template <typename T>
class AnonymousStateProperty final : public IStateProperty<T> {
public:
    AnonymousStateProperty(std::function<T()> getter, std::function<void(T)> setter)
        : m_getter(std::move(getter)), m_setter(std::move(setter)) {}

    T Value() const override {
        if (!m_getter) throw ::Engine::NullReferenceError("AnonymousStateProperty has no getter.");
        return m_getter();
    }
    void SetValue(T value) override {
        if (!m_setter) throw ::Engine::NullReferenceError("AnonymousStateProperty has no setter.");
        m_setter(std::move(value));
    }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
};

} // namespace BehaviorTree
