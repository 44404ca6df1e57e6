#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstddef>
#include <string>

namespace BehaviorTree::Engine {

// The unit value: a notification that says "changed" and carries nothing.
// Every Entity equals every other; the hash is 0 and the text "()".
struct Entity final {
    static constexpr Entity Default() noexcept { return Entity{}; }

    constexpr bool Equals(const Entity&) const noexcept { return true; }
    constexpr std::size_t GetHashCode() const noexcept { return 0; }
    std::string ToString() const { return "()"; }

    friend constexpr bool operator==(const Entity&, const Entity&) noexcept { return true; }
};

} // namespace BehaviorTree::Engine

template <>
struct std::hash<BehaviorTree::Engine::Entity> {
    std::size_t operator()(const BehaviorTree::Engine::Entity&) const noexcept { return 0; }
};
