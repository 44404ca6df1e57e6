/*
 * Pins the rules of the hex board's data: neighbour coordinates, runs of equal chips, cell locks,
 * stack edits and chip text. The stack tests edit one model step by step, so each expectation
 * depends on the edits before it. Chip strings are read bottom to top, with the last character on
 * top of the stack.
 */
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime {
namespace {

ChipArray FieldChips(const char* text) { return ChipText::FromUtf8(text); }

// Columns are staggered, so the side neighbours depend on whether x is even or odd. The order
// inside each list is checked too, not just its members.
TEST(FieldCoordinates, NeighbourOrderFollowsTheColumnParity) {
    using C = FieldCoordinates;
    // Even column: the side neighbours lie in rows y - 1 and y.
    EXPECT_EQ(GameFieldHelpers::GetAdjacentCellsCoordinates({0, 0}),
              (AdjacentCells{C{0, -1}, C{1, -1}, C{1, 0}, C{0, 1}, C{-1, 0}, C{-1, -1}}));
    // Odd column: the side neighbours lie in rows y and y + 1.
    EXPECT_EQ(GameFieldHelpers::GetAdjacentCellsCoordinates({1, 0}),
              (AdjacentCells{C{1, -1}, C{2, 0}, C{2, 1}, C{1, 1}, C{0, 1}, C{0, 0}}));
    // A negative odd column must count as odd. In C++ -1 % 2 is -1, so a parity test that compares
    // with 1 would get this wrong.
    EXPECT_EQ(GameFieldHelpers::GetAdjacentCellsCoordinates({-1, 0}),
              (AdjacentCells{C{-1, -1}, C{0, 0}, C{0, 1}, C{-1, 1}, C{-2, 1}, C{-2, 0}}));
    // Comparing addresses shows that a repeated lookup returns the same stored list instead of
    // building a new one.
    EXPECT_EQ(&GameFieldHelpers::GetAdjacentCellsCoordinates({4, 7}), &GameFieldHelpers::GetAdjacentCellsCoordinates({4, 7}));
    // Every neighbour relation goes both ways.
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            for (const C& n : GameFieldHelpers::AdjacentCoordinates({x, y})) {
                const auto back = GameFieldHelpers::AdjacentCoordinates(n);
                EXPECT_NE(std::find(back.begin(), back.end(), C{x, y}), back.end()) << x << "," << y;
            }
}

// At the int limits the neighbours wrap instead of overflowing.
TEST(FieldCoordinates, NeighboursAtTheIntLimitsWrap) {
    using C = FieldCoordinates;
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    // The maximum is odd, so the side neighbours use y and y + 1; both x + 1 and y + 1 wrap to the
    // minimum.
    EXPECT_EQ(GameFieldHelpers::AdjacentCoordinates({max, max}),
              (AdjacentCells{C{max, max - 1}, C{min, max}, C{min, min}, C{max, min}, C{max - 1, min},
                             C{max - 1, max}}));
    // The minimum is even, so the side neighbours use y - 1 and y; x - 1 and y - 1 wrap to the
    // maximum.
    EXPECT_EQ(GameFieldHelpers::AdjacentCoordinates({min, min}),
              (AdjacentCells{C{min, max}, C{min + 1, max}, C{min + 1, min}, C{min, min + 1}, C{max, min},
                             C{max, max}}));
}

TEST(FieldCoordinates, HashTextAndEquality) {
    // The exact value is pinned, so changing the hash formula fails here even when equality still
    // works.
    EXPECT_EQ(FieldCoordinates(2, 5).GetHashCode(), 2053);
    EXPECT_EQ(FieldCoordinates(2, 5).ToString(), "2, 5");
    EXPECT_EQ(FieldCoordinates(-1, 3), FieldCoordinates(-1, 3));
    EXPECT_NE(FieldCoordinates(1, 3), FieldCoordinates(3, 1));
}

TEST(GameFieldHelpers, RunsAndRunCounts) {
    // The index picks a chip and the result is the length of the run around it: index 3 of "abbb"
    // lies in the run of three b.
    EXPECT_EQ(GameFieldHelpers::GetBlockSizeForChip(FieldChips("abbb"), 3), 3);
    EXPECT_EQ(GameFieldHelpers::GetBlockSizeForChip(FieldChips("bb"), 1), 2);
    // An empty stack gives 0 for index 0, while an index past the end of a filled stack throws.
    EXPECT_EQ(GameFieldHelpers::GetBlockSizeForChip(FieldChips(""), 0), 0);
    EXPECT_EQ(GameFieldHelpers::GetBlockSizeForChip(FieldChips("a"), 0), 1);
    EXPECT_EQ(GameFieldHelpers::GetBlockSizeForChip(FieldChips("abbba"), 2), 3); // counts both ways
    EXPECT_THROW(GameFieldHelpers::GetBlockSizeForChip(FieldChips("ab"), 2), Engine::ArgumentOutOfRangeError);
    // Runs are counted, not distinct chips: "aa", "b", "a" make three.
    EXPECT_EQ(GameFieldHelpers::GetBlockCount(FieldChips("aaba")), 3);
    EXPECT_EQ(GameFieldHelpers::GetBlockCount(FieldChips("")), 0);
}

TEST(ChipConstants, Classification) {
    for (const Chip c : {u'0', u's', u'v', u'w', u'x'}) EXPECT_TRUE(ChipConstants::IsSpecial(c));
    // 't' and 'u' sit between special characters, so the special set is not one continuous range.
    for (const Chip c : {u't', u'u', u'a', u'r', u'y'}) EXPECT_FALSE(ChipConstants::IsSpecial(c));
    EXPECT_TRUE(ChipConstants::IsGem(u'v') && ChipConstants::IsGem(u'w') && ChipConstants::IsGem(u'x'));
    EXPECT_FALSE(ChipConstants::IsGem(u's'));
    EXPECT_TRUE(ChipConstants::IsSleepingTile(u's'));
}

TEST(CellModel, LocksAndText) {
    CellModel rv;
    // This lock closes the cell but is kept apart from the locks that CellLockedByGame reports.
    rv.CellLockedByRv = true;
    EXPECT_TRUE(rv.CellLocked());
    EXPECT_FALSE(rv.CellLockedByGame());

    CellModel cleared;
    // Only the remaining WoodPlanks lock a cell; the initial count alone does not.
    cleared.InitWoodPlanks = 2; // every plank gone
    EXPECT_FALSE(cleared.CellLocked());
    EXPECT_TRUE(cleared.IsFree());

    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // element type. Each entry sets one lock alone, to show that it is enough by itself.
    for (auto lock : {+[](CellModel& c) { c.MovesToUnlock = 1; }, +[](CellModel& c) { c.ScoreToUnlock = 1; },
                      +[](CellModel& c) { c.WoodPlanks = 1; }, +[](CellModel& c) { c.PepperBombs = 1; },
                      +[](CellModel& c) { c.CellHardLocked = true; }, +[](CellModel& c) { c.CellLockedByChicken = true; },
                      +[](CellModel& c) { c.CellLockedByChickenBrown = true; }}) {
        CellModel cell;
        lock(cell);
        EXPECT_TRUE(cell.CellLockedByGame());
        EXPECT_FALSE(cell.IsFree());
    }

    // The chips come before the last flag in the constructor but at the end of the text.
    const CellModel cell(1, 0, false, true, false, 2, 3, 0, FieldChips("ab"), false);
    EXPECT_EQ(cell.ToString(),
              "MovesToUnlock: 1, ScoreToUnlock: 0, CellHardLocked: False, CellLockedByChicken: True, "
              "CellLockedByChickenBrown: False, WoodPlanks: 2, InitWoodPlanks: 3, PepperBombs: 0, CellLockedByRv: False, "
              "CellLockedByGame: True, CellLocked: True, Chips: [ab]");
}

TEST(FieldModel, StackOperations) {
    FieldModel model;
    model.Add({0, 0}, CellModel(0, 0, false, false, false, 2, 2, 1, FieldChips("abc"), false));
    model.Add({1, 0}, CellModel());
    const CellModel kept = model.FieldCells().At({0, 0});

    // Removed chips come back top first: taking two from "abc" yields c, then b.
    EXPECT_EQ(model.RemoveChipsFromTop({0, 0}, 2), FieldChips("cb"));
    EXPECT_EQ(model.FieldCells().At({0, 0}).Chips, FieldChips("a"));
    EXPECT_EQ(kept.Chips, FieldChips("abc")); // an earlier copy still sees the old stack
    EXPECT_EQ(model.RemoveChipsFromTop({0, 0}, 0), ChipArray{});
    // Chips are appended in the order given, so putting "cb" back on "a" makes "acb", not the
    // original "abc".
    model.AddChipsOnTop({0, 0}, FieldChips("cb"));
    EXPECT_EQ(model.FieldCells().At({0, 0}).Chips, FieldChips("acb"));

    // Caught by hand so that the message can be checked as well; FAIL covers the case where
    // nothing is thrown.
    try {
        model.RemoveChipsFromTop({0, 0}, 4);
        FAIL();
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Can't remove 4 chips from the stack on the cell 0, 0. Stack has 3 chips");
    }
    // A refused removal leaves the stack as it was, with no chips partly taken.
    EXPECT_EQ(model.FieldCells().At({0, 0}).Chips, FieldChips("acb"));

    model.RemoveWoodPlank({0, 0});
    model.RemovePepperBomb({0, 0});
    EXPECT_EQ(model.FieldCells().At({0, 0}).WoodPlanks, 1);
    EXPECT_EQ(model.FieldCells().At({0, 0}).PepperBombs, 0);

    // Taking one off the int minimum keeps it there instead of overflowing.
    model.Add({2, 0}, CellModel(0, 0, false, false, false, std::numeric_limits<int>::min(), 0,
                                std::numeric_limits<int>::min(), {}, false));
    model.RemoveWoodPlank({2, 0});
    model.RemovePepperBomb({2, 0});
    EXPECT_EQ(model.FieldCells().At({2, 0}).WoodPlanks, std::numeric_limits<int>::min());
    EXPECT_EQ(model.FieldCells().At({2, 0}).PepperBombs, std::numeric_limits<int>::min());

    // Editing a coordinate that was never added throws rather than creating a cell, and adding one
    // twice throws rather than replacing it.
    EXPECT_THROW(model.RemoveWoodPlank({5, 5}), Engine::KeyNotFoundError);
    EXPECT_THROW(model.Add({1, 0}, CellModel()), Engine::DuplicateKeyError);

    FieldModel copy;
    copy.CopyFromAnotherFieldModel(model);
    EXPECT_EQ(copy, model);
    // Changing the copy must not reach the source, whose cell stays empty.
    copy.AddChipsOnTop({1, 0}, {u'z'});
    EXPECT_TRUE(model.FieldCells().At({1, 0}).Chips.empty());
    EXPECT_EQ(copy.FieldCells()[0].first, FieldCoordinates(0, 0)); // order kept
}

TEST(ChipText, Utf16UnitsRoundTrip) {
    EXPECT_EQ(ChipText::ToUtf8(ChipText::FromUtf8("ab\xC3\xA9\xF0\x9F\x98\x80")), "ab\xC3\xA9\xF0\x9F\x98\x80");
    // Four UTF-8 bytes form one code point above U+FFFF, which UTF-16 stores as a surrogate pair,
    // hence two chips.
    EXPECT_EQ(ChipText::FromUtf8("\xF0\x9F\x98\x80").size(), 2u); // one chip per UTF-16 unit
    // The byte 0xFF can't occur in valid UTF-8, so it turns into the replacement character instead
    // of raising an error.
    EXPECT_EQ(ChipText::FromUtf8("\xFF"), ChipArray{u'\xFFFD'});
}

} // namespace
} // namespace Client::Runtime
