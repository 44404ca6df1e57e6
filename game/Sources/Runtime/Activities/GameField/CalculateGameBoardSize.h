#pragma once

#include <span>

#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

class CellView;

// The board's size class in cells from the cells' world positions: the height count when
// it exceeds the width count by 2 or more, else the width count. The width sum is formed
// in single precision, the divisions and the 0.1 in double precision, as the game has it.
class CalculateGameBoardSize final {
public:
    // ArgumentError for no cells.
    int Execute(std::span<const Engine::Ref<CellView>> cells) const;

    // The same from the extents of the cell centres.
    static int FromExtents(float minX, float maxX, float minY, float maxY);
    // Truncation toward zero; a value outside the int range (or not finite) gives the
    // smallest int, as the hardware conversion does.
    static int TruncateToInt(double value) noexcept;
};

} // namespace Client::Runtime
