#pragma once

#include <string>

#include "engine/Core/Errors.h"

namespace BehaviorTree::Detail {

// Nodes reject a missing child, callback or condition when they are built, so a
// tick never dereferences null.
template <typename T>
T RequireNotNull(T value, const char* what) {
    if (!value) throw ::Engine::ArgumentNullError(std::string(what) + " is null.");
    return value;
}

template <typename List>
List RequireNoneNull(List list, const char* what) {
    for (const auto& element : list) {
        if (!element) throw ::Engine::ArgumentNullError(std::string(what) + " holds a null element.");
    }
    return list;
}

} // namespace BehaviorTree::Detail
