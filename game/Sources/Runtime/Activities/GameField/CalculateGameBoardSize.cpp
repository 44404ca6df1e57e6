/*
 * Estimates the board's size in cells from the positions of the cell centres. Execute gathers the
 * extents, and FromExtents turns them into a width and a height count through TruncateToInt. One
 * number is returned, so the two counts are compared at the end.
 */
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"

#include <cmath>
#include <limits>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldConstants.h"

namespace Client::Runtime {

int CalculateGameBoardSize::TruncateToInt(double value) noexcept {
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// With a side of 1, x from -3 to 3 and y from -2 to 2, the width is 8 / 1.5 + 0.1, cut to 5, and
// the height about 3.9, cut to 3, so the result is 5.
int CalculateGameBoardSize::FromExtents(float minX, float maxX, float minY, float maxY) {
    const float s = GameFieldConstants::CellSideSize;
    const double tenth = static_cast<double>(0.1f);
    const float widthSum = std::fabs(minX) + std::fabs(maxX) + 2.0f * s;
    const int width = TruncateToInt(tenth + (static_cast<double>(widthSum) / 1.5) * static_cast<double>(s));
    const float h = 2.0f * (s * 0.8660254f);
    const double height = (static_cast<double>(maxY - minY) + 1.5 * static_cast<double>(h)) / static_cast<double>(h) + tenth;
    const int heightCount = TruncateToInt(height);
    // The subtraction is done in long long because a count can be the smallest int and would
    // overflow. Height 7 against width 5 gives 7, while 6 against 5 gives 5.
    return static_cast<long long>(heightCount) - width >= 2 ? heightCount : width;
}

int CalculateGameBoardSize::Execute(std::span<const Engine::Ref<CellView>> cells) const {
    if (cells.empty()) throw Engine::ArgumentError("The board size needs at least one cell view.");
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (const Engine::Ref<CellView>& cell : cells) {
        const Engine::Vector3 p = cell->GetTransform().Position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return FromExtents(minX, maxX, minY, maxY);
}

} // namespace Client::Runtime
