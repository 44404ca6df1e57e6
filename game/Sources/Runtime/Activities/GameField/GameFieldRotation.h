#pragma once

#include <array>
#include <optional>

namespace Client::Runtime {

// The board rotations a level record may carry, in degrees, in the order the level editor
// offers them (none first). The board turns every cell by minus the level's rotation.
namespace GameFieldRotation {
inline constexpr std::array<std::optional<int>, 5> Values = {std::nullopt, 0, 60, -60, 180};
} // namespace GameFieldRotation

} // namespace Client::Runtime
