#pragma once

#include <memory>
#include <variant>

#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace BehaviorTree {

// A produced argument: the builder that takes it creates a new StateProperty<T>
// holding T's default value and stores it into the caller's variable before the node
// is built. The call names it, so an output is never taken for an input:
//     ReadOnlyPropertyPtr<std::string> text;
//     ExecuteAsNode(command, input1, input2, input3, Out(text));
// The variable is a ReadOnlyPropertyPtr<T>, a StatePropertyPtr<T> or a
// std::shared_ptr<StateProperty<T>>, and must outlive the call; an Out refers to it
// and is meant for that call only. Only lvalues are taken.
template <typename T>
class Out final {
public:
    explicit Out(ReadOnlyPropertyPtr<T>& variable) noexcept : m_variable(&variable) {}
    explicit Out(StatePropertyPtr<T>& variable) noexcept : m_variable(&variable) {}
    explicit Out(std::shared_ptr<StateProperty<T>>& variable) noexcept : m_variable(&variable) {}

    // Creates the property, stores it into the caller's variable and returns it.
    std::shared_ptr<StateProperty<T>> Produce() const {
        auto property = std::make_shared<StateProperty<T>>();
        std::visit([&](auto* variable) { *variable = property; }, m_variable);
        return property;
    }

private:
    std::variant<ReadOnlyPropertyPtr<T>*, StatePropertyPtr<T>*, std::shared_ptr<StateProperty<T>>*> m_variable;
};

template <typename T>
Out(ReadOnlyPropertyPtr<T>&) -> Out<T>;
template <typename T>
Out(StatePropertyPtr<T>&) -> Out<T>;
template <typename T>
Out(std::shared_ptr<StateProperty<T>>&) -> Out<T>;

} // namespace BehaviorTree
