#pragma once

#include <cstdint>

namespace Engine {

// A counter that every change of the hierarchy moves on: an object made under a parent,
// destroyed, re-parented or reordered among its siblings, a component attached or removed, a
// behaviour enabled or disabled, an object activated or deactivated. Whatever reads the
// hierarchy each frame caches its answer against it.
class HierarchyVersion final {
public:
    static std::uint64_t Current() noexcept { return s_version; }
    static void Changed() noexcept { ++s_version; }

    HierarchyVersion() = delete;

private:
    static inline std::uint64_t s_version = 1;
};

} // namespace Engine
