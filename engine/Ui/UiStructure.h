#pragma once

#include <cstdint>

namespace Engine {

// A counter that every change of the UI's structure moves on: elements enabled or disabled,
// re-parented or reordered, canvases re-sorted. The UI system rebuilds its cached drawing
// and hit-test order when it has moved.
class UiStructure final {
public:
    static std::uint64_t Version() noexcept { return s_version; }
    static void Changed() noexcept { ++s_version; }

    UiStructure() = delete;

private:
    static inline std::uint64_t s_version = 1;
};

} // namespace Engine
