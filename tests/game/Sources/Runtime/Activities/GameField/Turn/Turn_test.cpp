/*
 * Plays drags and drops through the whole turn: the dropped cell is queued, one turn tree solves
 * it, the win and loss checks run, and an emptied hand is dealt again if there is still room. The
 * tests read the board, the slots and the shared states after Settle, or step single frames when
 * they need to act in the middle of a playback. The check counters show how far a turn got: the
 * start accounts for one win check and no loss check, and a turn that runs to its end adds one of
 * each.
 */
#include <climits>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {
namespace {

// (0,0) free, (1,0) holds "b", (2,0) locked by moves, (0,2) and (2,2) free and apart.
std::shared_ptr<LevelConfiguration> SmallLevel() {
    // The lock needs 20 moves and the tests on this level play one at most, so (2,0) stays locked
    // throughout.
    return TurnTest::Level({"pos:0.0", "pos:1.0;stack:b", "pos:2.0;m:20", "pos:0.2", "pos:2.2"});
}

TEST_F(TurnTest, ADragLightsOnlyFreeCellsAndADropOnAFreeCellPlaysOneTurn) {
    // "aa" has no matching neighbour at (0,0), because (1,0) holds "b". The turn therefore solves
    // without removing anything, and both chips must still be there at the end.
    Start(SmallLevel(), MakeHand({"aa", "c", "c"}));
    ASSERT_EQ(SlotChips(0), 2);
    ASSERT_TRUE(drag->PickUp(0));
    // Returns the first lit cell, or an empty reference if none is lit. It would not notice a
    // second lit cell, which is why maxLit is checked as well.
    const auto litCell = [this]() -> Engine::Ref<CellView> {
        for (const auto& [c, cell] : board.fieldView->FieldCells())
            if (cell->IsHighlighted()) return cell;
        return nullptr;
    };
    drag->MoveOver(FieldCoordinates{1, 0}); // holds chips
    Frame();
    EXPECT_FALSE(litCell());
    drag->MoveOver(FieldCoordinates{2, 0}); // locked
    Frame();
    EXPECT_FALSE(litCell());
    drag->MoveOver(FieldCoordinates{0, 2});
    Frame();
    ASSERT_TRUE(litCell());
    EXPECT_EQ(litCell()->FieldCoordinates(), (FieldCoordinates{0, 2}));
    // Goes directly from one free cell to another, so the light has to leave (0,2) as it reaches
    // (0,0).
    drag->MoveOver(FieldCoordinates{0, 0});
    Frame();
    ASSERT_TRUE(litCell());
    EXPECT_EQ(litCell()->FieldCoordinates(), (FieldCoordinates{0, 0}));
    EXPECT_EQ(maxLit, 1);
    drag->Release();
    Settle();

    EXPECT_FALSE(litCell());
    EXPECT_EQ(CellChips({0, 0}), 2);
    EXPECT_EQ(SlotChips(0), 0);
    EXPECT_FALSE(play->Slots[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(play->Slots[0]->Collider()->Enabled());
    EXPECT_EQ(play->Moves->Value(), 1);
    EXPECT_EQ(play->TurnTree->Stats().Solves, 1);
    // From here on the states used during a turn must be back at rest. A queue or token source
    // left behind would carry over into the next turn.
    EXPECT_EQ(play->Drops->Value().Count(), 0);
    EXPECT_EQ(play->ChangedCells->Value().Count(), 0);
    EXPECT_EQ(play->States.PlacedComboStacks->Value(), 0);
    EXPECT_EQ(play->States.ScoreAddition->Value(), 0);
    EXPECT_EQ(play->Result->Value(), nullptr);
    EXPECT_EQ(play->TurnTree->m_showFieldChangesCommandCTS->Value(), nullptr);
    EXPECT_FALSE(play->States.InProgress->Value());
    EXPECT_EQ(play->WinCheck->Checks(), 2); // once at the start, once after the turn
    EXPECT_EQ(play->LossCheck->Checks(), 1);
    EXPECT_FALSE(play->Lost->Value());
}

// A place to let go of the stack where it can't be put down. When offBoard is set, the coordinates
// in over are not used.
struct ReturnCase {
    const char* name;
    FieldCoordinates over;
    bool offBoard;
};

TEST_F(TurnTest, AReleaseOverNoFreeCellReturnsTheStackAndCountsNothing) {
    const ReturnCase cases[] = {{"occupied", {1, 0}, false}, {"locked", {2, 0}, false}, {"no cell", {0, 0}, true}};
    // The board is started once for all cases. Each case picks up slot 0 again, so it also relies
    // on the previous one having returned the stack whole.
    Start(SmallLevel(), MakeHand({"aa", "c", "c"}));
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(drag->PickUp(0));
        if (c.offBoard)
            drag->MoveOver(Engine::Vector3{-40, 40, 0});
        else
            drag->MoveOver(c.over);
        drag->Release();
        Settle();
        EXPECT_EQ(SlotChips(0), 2);
        EXPECT_TRUE(play->Slots[0]->GetGameObject().ActiveSelf());
        // The stack must be back at the slot's own origin, not merely hold its chips again.
        EXPECT_EQ(play->Slots[0]->GetTransform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
        EXPECT_EQ(play->Moves->Value(), 0);
        EXPECT_EQ(play->TurnTree->Stats().Solves, 0);
        EXPECT_EQ(CellChips({1, 0}), 1);
        EXPECT_EQ(CellChips({2, 0}), 0);
    }
}

TEST_F(TurnTest, APickUpBeforeTheLevelHasAppearedIsIgnored) {
    Start(SmallLevel(), MakeHand({"aa", "c", "c"}));
    play->Appeared->SetValue(false);
    EXPECT_FALSE(drag->PickUp(0));
    // Ends the ignored attempt before the second one begins.
    drag->Release();
    play->Appeared->SetValue(true);
    EXPECT_TRUE(drag->PickUp(0));
}

TEST_F(TurnTest, ALostLevelReleasesADraggedStackAtTheNextFrame) {
    Start(SmallLevel(), MakeHand({"aa", "c", "c"}));
    ASSERT_TRUE(drag->PickUp(0));
    // Holds the stack away from the board, so the forced release finds no cell and the stack has
    // to go back to its slot.
    drag->MoveOver(Engine::Vector3{-40, 40, 0});
    play->Lost->SetValue(true);
    // One frame must be enough to end the drag, although the pointer was never released.
    Frame();
    EXPECT_FALSE(play->Input->IsDragging());
    Settle();
    EXPECT_EQ(SlotChips(0), 2);
    EXPECT_FALSE(play->Slots[0]->StackDraggedState()->Value());
    EXPECT_EQ(play->Moves->Value(), 0);
}

TEST_F(TurnTest, ASecondDropDuringAPlaybackStopsItAndTheNewTurnSolvesBothCells) {
    // "aa" next to "a" flips; the playback runs for several frames.
    Start(Level({"pos:0.0;stack:a", "pos:1.0", "pos:3.0", "pos:4.0;stack:b"}), MakeHand({"aa", "bb", "c"}));
    ASSERT_TRUE(drag->Drop(0, {1, 0}));
    // Steps only until the playback has begun. Settle would let it finish, and the second drop
    // would then no longer interrupt anything.
    for (int i = 0; i < 100 && !play->States.InProgress->Value(); ++i) Frame();
    ASSERT_TRUE(play->States.InProgress->Value());
    ASSERT_TRUE(drag->PickUp(1));
    drag->MoveOver(FieldCoordinates{3, 0});
    drag->Release();
    // Read before Settle on purpose, since this state is back at 0 after a completed turn.
    EXPECT_EQ(play->States.PlacedComboStacks->Value(), 1);
    Settle();
    EXPECT_EQ(play->TurnTree->Stats().Solves, 2);
    EXPECT_EQ(play->Moves->Value(), 2);
    EXPECT_EQ(play->WinCheck->Checks(), 2); // the stopped turn never reached its checks
    EXPECT_EQ(play->LossCheck->Checks(), 1);
    EXPECT_EQ(play->Drops->Value().Count(), 0);
    // Both drops were solved: the three a's and the three b's are gone.
    for (const FieldCoordinates cell : {FieldCoordinates{0, 0}, {1, 0}, {3, 0}, {4, 0}}) EXPECT_EQ(CellChips(cell), 0) << cell.ToString();
}

// The cells of a level and the refresh count and loss expected after three drops.
struct RefillCase {
    const char* name;
    std::vector<std::string> cells;
    int brc;
    bool lost;
};

TEST_F(TurnTest, TheDropThatEmptiesTheHandRefillsItOnlyWhenAnOpenEmptyCellRemains) {
    // The cells lie two apart, so no stack touches another and nothing merges. Both boards are
    // filled at (0,0), (2,0) and (4,0) and differ only at (6,0): free in the first, locked until
    // 30 moves in the second. Three moves don't open it, so no open empty cell is left.
    const RefillCase cases[] = {
        {"a cell stays free", {"pos:0.0", "pos:2.0", "pos:4.0", "pos:6.0"}, 1, false},
        {"the board fills", {"pos:0.0", "pos:2.0", "pos:4.0", "pos:6.0;m:30"}, 0, true},
    };
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (play) NewBoard();
        Start(Level(c.cells), MakeHand({"a", "b", "c"}));
        ASSERT_TRUE(drag->Drop(0, {0, 0}));
        Settle();
        ASSERT_TRUE(drag->Drop(1, {2, 0}));
        Settle();
        EXPECT_EQ(play->Brc->Value(), 0); // two drops make no hand
        ASSERT_TRUE(drag->Drop(2, {4, 0}));
        Settle();
        EXPECT_EQ(play->Brc->Value(), c.brc);
        EXPECT_EQ(play->Lost->Value(), c.lost);
        int shown = 0;
        // Counts the slots that hold chips. A refill fills all three, while a lost level leaves
        // the hand empty.
        for (int slot = 0; slot < 3; ++slot) shown += SlotChips(slot) > 0 ? 1 : 0;
        EXPECT_EQ(shown, c.brc == 1 ? 3 : 0);
    }
}

struct HandCase {
    const char* name;
    std::vector<std::string> hand;
    std::vector<int> chips; // per slot
    const char* logged;     // a logged text, or none
};

TEST_F(TurnTest, ASavedHandIsShownAsFarAsItFits) {
    // One filled slot is enough for the hand to be kept as saved. A fourth entry is left out and
    // logged, and an unknown symbol costs only its own chip: "aZb" shows two.
    const HandCase cases[] = {
        {"one non-empty slot", {"", "ab", ""}, {0, 2, 0}, nullptr},
        {"four entries", {"a", "b", "c", "aa"}, {1, 1, 1}, "has no slot"},
        {"an unknown symbol", {"aZb", "c", "c"}, {2, 1, 1}, "is skipped"},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (play) NewBoard();
        log->Clear();
        Start(SmallLevel(), MakeHand(c.hand));
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(SlotChips(slot), c.chips[static_cast<std::size_t>(slot)]) << "slot " << slot;
            EXPECT_EQ(play->Slots[static_cast<std::size_t>(slot)]->GetGameObject().ActiveSelf(),
                      c.chips[static_cast<std::size_t>(slot)] > 0);
        }
        // Showing a saved hand is not a refresh, so the count stays 0 and no last hand is
        // recorded.
        EXPECT_EQ(play->Brc->Value(), 0);
        EXPECT_EQ(play->LastHand->Value(), std::nullopt);
        if (c.logged) {
            EXPECT_TRUE(log->Contains(c.logged));
        }
    }
}

TEST_F(TurnTest, NoHandOrAnAllEmptyHandIsGeneratedAndCountedOnce) {
    // Three empty entries count as no hand at all, unlike {"", "ab", ""}, which is kept. A new
    // hand is dealt, and this raises the refresh count to 1.
    Start(SmallLevel(), MakeHand({"", "", ""}));
    EXPECT_EQ(play->Brc->Value(), 1);
    for (int slot = 0; slot < 3; ++slot) EXPECT_GT(SlotChips(slot), 0);
    EXPECT_TRUE(play->LastHand->Value().has_value());
}

TEST_F(TurnTest, EmptyingTheHandHidesEverySlotAndEmptiesItsStack) {
    Start(SmallLevel(), MakeHand({"aa", "", "abc"}));
    // Runs the node by hand, without a runner. A single Execute has to report Success, so the
    // emptying may not need further frames. The middle slot is empty from the outset, which must
    // not upset it.
    BehaviorTree::NodePtr clean = play->CleanBanks->Execute();
    clean->OnStart();
    EXPECT_EQ(clean->Execute(), BehaviorTree::NodeStatus::Success);
    clean->OnEnd();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(SlotChips(slot), 0);
        EXPECT_FALSE(play->Slots[static_cast<std::size_t>(slot)]->GetGameObject().ActiveSelf());
    }
}

TEST_F(TurnTest, AMergeCheckWithoutDropsEndsAtItsFirstCondition) {
    Start(SmallLevel(), MakeHand({"aa", "c", "c"}));
    play->MergeCheckRequested->SetValue(true);
    Settle();
    // The request is taken back even though there was nothing to solve; otherwise it would stay
    // pending.
    EXPECT_FALSE(play->MergeCheckRequested->Value());
    EXPECT_EQ(play->TurnTree->Stats().Solves, 0);
    EXPECT_EQ(play->LossCheck->Checks(), 0);
}

TEST_F(TurnTest, AMergeCheckWithAQueuedCellSolvesThroughTheMoveChipsRunner) {
    Start(Level({"pos:0.0;stack:aa", "pos:1.0;stack:a", "pos:3.0"}), MakeHand({"c", "c", "c"}));
    // Queues the cell directly in place of a drop. "aa" and "a" already lie side by side, yet they
    // are solved only once the cell is queued and a check is requested.
    play->Drops->Add({1, 0});
    play->MergeCheckRequested->SetValue(true);
    Settle();
    EXPECT_EQ(play->TurnTree->Stats().Solves, 1);
    EXPECT_EQ(CellChips({0, 0}) + CellChips({1, 0}), 0); // three a's removed
    EXPECT_EQ(play->LossCheck->Checks(), 1);
}

} // namespace
} // namespace Client::Runtime::Testing

namespace Client::Runtime::Testing {
namespace {

// The banks refresh count at the int bound (a restored save) stays there when the hand is
// refreshed, logged, instead of wrapping negative (the key of the hand generator's tables).
TEST_F(TurnTest, ARefreshAtTheIntBoundKeepsTheRefreshCountThere) {
    // A single stack makes the first drop empty the hand, and (2,0) and (4,0) remain open, so this
    // one drop leads to a refresh.
    Start(Level({"pos:0.0", "pos:2.0", "pos:4.0"}), MakeHand({"a", "", ""}));
    play->Brc->SetValue(INT_MAX);
    log->Clear();
    ASSERT_TRUE(drag->Drop(0, {0, 0}));
    Settle();
    // The count must stop at the bound without blocking the deal: the player still gets chips.
    EXPECT_GT(SlotChips(0) + SlotChips(1) + SlotChips(2), 0) << "a new hand was dealt";
    EXPECT_EQ(play->Brc->Value(), INT_MAX);
    EXPECT_TRUE(log->Contains("BanksRefreshCountState: 2147483647 + 1 is beyond the int range"));
}

} // namespace
} // namespace Client::Runtime::Testing
