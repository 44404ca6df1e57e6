#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"

#include <gtest/gtest.h>

#include <limits>

namespace Client::Runtime {
namespace {

TEST(CalculateGameBoardSize, WorkedCases) {
    struct Case {
        float minX, maxX, minY, maxY;
        int expected;
    };
    const Case cases[] = {
        {-3, 3, -2.598f, 2.598f, 5},  // W 5 (5.43), H 4 (4.6)
        {-3, 3, -6.062f, 6.062f, 8},  // H 8 (8.6) exceeds W by 3
        {-3, 3, -4.33f, 4.33f, 5},    // H 6: one more than W, W wins
        {-3, 3, -5.196f, 5.196f, 7},  // H 7: two more, H wins
        {0, 0, 0, 0, 1},              // one cell: W 1 (1.43), H 1 (1.6)
        {1.5f, 4.5f, 0, 0, 5},        // |minX| + |maxX|, not the span: (1.5 + 4.5 + 2) / 1.5 = 5.33
        {-4.5f, -1.5f, 0, 0, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateGameBoardSize::FromExtents(c.minX, c.maxX, c.minY, c.maxY), c.expected)
            << c.minX << ".." << c.maxX << ", " << c.minY << ".." << c.maxY;
}

TEST(CalculateGameBoardSize, NonFiniteAndEmpty) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(CalculateGameBoardSize::TruncateToInt(inf), std::numeric_limits<int>::min());
    EXPECT_EQ(CalculateGameBoardSize::TruncateToInt(3.99), 3);
    // A width that is not finite is the smallest int, so the height count wins.
    EXPECT_EQ(CalculateGameBoardSize::FromExtents(-inf, inf, 0, 0), 1);
    EXPECT_THROW(CalculateGameBoardSize{}.Execute({}), Engine::ArgumentError);
}

} // namespace
} // namespace Client::Runtime
