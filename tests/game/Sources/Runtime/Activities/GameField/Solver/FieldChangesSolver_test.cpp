#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/Solver/ReferenceSolver.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/SolverBoards.h"

namespace Client::Runtime::Testing {
namespace {

TEST(FieldChangesSolver, SmokeSameAsReference) {
    const FieldModel board = Board({{0, 0, "ab"}, {1, 0, "cb"}, {1, 1, "b"}, {0, 1, "bb"}});
    FieldChangesTurn a{{{0, 0}}, std::nullopt, false};
    FieldChangesTurn b = a;
    FieldChangesSolver solver;
    ReferenceSolver reference;
    const auto fast = solver.Solve(board, Settings(), NoCounters(), a);
    const auto slow = reference.Execute(board, Settings(), NoCounters(), b);
    ASSERT_TRUE(fast.Result && slow.Result);
    EXPECT_EQ(*fast.Result, *slow.Result);
    EXPECT_EQ(fast.Score, slow.Score);
    EXPECT_EQ(fast.Stats.Calls, slow.Stats.Calls);
    EXPECT_EQ(a.ChangedCells, b.ChangedCells);
}

} // namespace
} // namespace Client::Runtime::Testing
