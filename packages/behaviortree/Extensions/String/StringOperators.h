#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

namespace BehaviorTree::StatePropertyOperators {

// True when the text is absent (an empty optional) or has length 0; spaces are
// not empty. Read afresh at each read; a null property raises NullReferenceError.
template <ReadOnlyProperty P, typename T = PropertyValue<P>>
    requires(std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
ReadOnlyPropertyPtr<bool> IsNullOrEmpty(std::shared_ptr<P> variable) {
    ReadOnlyPropertyPtr<T> text = std::move(variable);
    return std::make_shared<FuncStateProperty<bool>>([text = std::move(text)] {
        return WithValue(::Engine::Deref(text, "Text property"), [](const T& value) {
            if constexpr (std::is_same_v<T, std::string>) {
                return value.empty();
            } else {
                return !value.has_value() || value->empty();
            }
        });
    });
}

} // namespace BehaviorTree::StatePropertyOperators
