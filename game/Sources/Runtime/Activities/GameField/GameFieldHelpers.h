#pragma once

#include <array>
#include <span>

#include "engine/Math/Ray.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

using AdjacentCells = std::array<FieldCoordinates, 6>;

namespace GameFieldHelpers {

// The six neighbours of a cell in the fixed order every search and tie-break uses:
// up, upper right, lower right, down, lower left, upper left. Odd columns sit half
// a cell higher. Coordinates off the board are listed too; callers skip them. The
// arithmetic wraps at the int limits instead of overflowing (board cells lie well
// inside them, see FieldCoordinates).
constexpr AdjacentCells AdjacentCoordinates(const FieldCoordinates& c) noexcept {
    const auto step = [](int v, int by) {
        return static_cast<int>(static_cast<unsigned>(v) + static_cast<unsigned>(by));
    };
    const int x = c.X;
    const int y = c.Y;
    if ((x & 1) == 0)
        return {FieldCoordinates{x, step(y, -1)}, FieldCoordinates{step(x, 1), step(y, -1)},
                FieldCoordinates{step(x, 1), y},  FieldCoordinates{x, step(y, 1)},
                FieldCoordinates{step(x, -1), y}, FieldCoordinates{step(x, -1), step(y, -1)}};
    return {FieldCoordinates{x, step(y, -1)},          FieldCoordinates{step(x, 1), y},
            FieldCoordinates{step(x, 1), step(y, 1)},  FieldCoordinates{x, step(y, 1)},
            FieldCoordinates{step(x, -1), step(y, 1)}, FieldCoordinates{step(x, -1), y}};
}

// The same list, built once per coordinate and kept for the process: every call
// for a coordinate returns the same object.
const AdjacentCells& GetAdjacentCellsCoordinates(const FieldCoordinates& c);

// Length of the run of chips equal to chips[index] that contains index; 0 for an
// empty list. At the top index it is the size of the stack's top run.
int GetBlockSizeForChip(std::span<const Chip> chips, int index);

// Number of runs of equal symbols: 0 for an empty list.
int GetBlockCount(std::span<const Chip> chips);

// The cell under a ray, or none: the ray is cast, without a distance limit and with trigger
// colliders, against the colliders on the "Cell" layer (the mask made once, on the first
// call), keeping at most 3 hits, without allocating. Of those, the hit whose point lies
// nearest to its own collider's transform position wins (a later one only when strictly
// nearer); the result is the CellView on that collider's object or above it.
Engine::Ref<CellView> RaycastCell(const Engine::Ray& ray);

} // namespace GameFieldHelpers
} // namespace Client::Runtime
