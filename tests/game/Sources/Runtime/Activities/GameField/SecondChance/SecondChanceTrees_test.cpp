/*
 * Plays whole revives and play-ons on a wired level and checks what they leave behind on the
 * board, in the pool, the hand, the counters and the analytics. A test writes ReviveUsed or
 * PlayOnUsed, which runs the first tick of the tree inside that write, then steps frames or calls
 * Settle and reads the state. The boards offer exactly as many candidates as a second chance
 * takes, or the test accepts whichever were taken, so no random draws are scripted. Baselines such
 * as the idle chip count have to be read before the flag is written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "tests/game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceFixture.h"

namespace Client::Runtime::Testing {
namespace {

using C = FieldCoordinates;
using Calls = std::vector<std::string>;

// These have to match the positions written out in ReviveBoard.
const C kPlainA{0, 0}, kPlainB{4, 0}, kGem{0, 4};

// Two plain stacks of two chips, a gem stack and an empty cell locked by moves: full.
std::shared_ptr<LevelConfiguration> ReviveBoard(std::vector<std::string> more = {}) {
    // With two plain stacks and no extra cells, a revive takes both whatever the random source
    // gives. The gem stack is there to show that it is left alone.
    std::vector<std::string> cells = {"pos:0.0;stack:ab", "pos:4.0;stack:cb", "pos:0.4;stack:ax", "pos:4.4;m:20"};
    cells.insert(cells.end(), more.begin(), more.end());
    return TurnTest::Level(cells);
}

// The revive is granted and spent at once: +1 leaves a balance of 1, then -1 leaves 0.
std::vector<std::string> ReviveEvents(int level, int moves) {
    return {"Game_Start:Revive:Revive",
            SecondChanceTest::ItemTransaction("1", "Journey", level, moves, "1", "Revive", "ad"),
            SecondChanceTest::ItemTransaction("-1", "Journey", level, moves, "0", "Revive", "ad")};
}

TEST(SecondChanceRemoval, TheRemovalIsScaledDownOnlyWhenItWouldLastLongerThanTheMaximum) {
    struct Case {
        const char* name;
        int chips;
        float hide;
        float factor;
    };
    // Five chips give 0.5 + 5 * 0.1 = 1.0, the edge at which the factor still has to be 1.
    const Case cases[] = {
        {"4 chips hiding in 0.5 s last 0.9 s", 4, 0.5f, 1.0f},
        {"12 such chips would last 1.7 s", 12, 0.5f, 1.0f / 1.7f},
        {"1 chip hiding in 0.3 s", 1, 0.3f, 1.0f},
        {"exactly the maximum is not scaled", 5, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SecondChanceSteps::RemoveFactor(c.chips, c.hide, 0.1f, 1.0f), c.factor, 1e-6f);
    }
}

TEST_F(SecondChanceTest, ARevivedEmptyHandEmptiesTheTwoPlainStacksOneChipPerTickAndPlacesTheHandMadeAtBuild) {
    StartSecondChances(ReviveBoard(), MakeHand({"a", "b", "c"}));
    EmptyHand();
    profile->SetCurrentLevel(6);
    play->Moves->SetValue(5);
    play->Lost->SetValue(true);
    // Read after EmptyHand, so chips that the hand gave back do not count towards the difference.
    const std::size_t idle = IdleChips(u"abcx");
    const int brc = play->Brc->Value();

    play->ReviveUsed->SetValue(true); // the first tick runs inside the write
    // One chip has gone from each stack at the same time: the two cells are emptied side by side,
    // not one after the other.
    EXPECT_EQ(CellChips(kPlainA), 1);
    EXPECT_EQ(CellChips(kPlainB), 1);
    EXPECT_EQ(IdleChips(u"abcx"), idle + 2); // no animation: back in the pool at once
    EXPECT_EQ(play->UsedRevive->Value(), 0);
    Frame(); // the emptying ends and the rest of the revive follows in the same tick
    EXPECT_EQ(CellChips(kPlainA), 0);
    EXPECT_EQ(CellChips(kPlainB), 0);
    EXPECT_EQ(CellChips(kGem), 2);
    EXPECT_EQ(play->UsedRevive->Value(), 1);
    // The profile holds 6 and the record says 7: analytics count levels from one. The 5 is the
    // move count set above.
    EXPECT_EQ(analytics->events, ReviveEvents(7, 5));
    EXPECT_FALSE(play->ReviveUsed->Value());
    EXPECT_FALSE(play->Lost->Value());
    EXPECT_EQ(quests->Notifications().back(), (std::pair<std::string, int>{"use_revive", 1}));
    EXPECT_EQ(alarms->Value(), 1); // the danger check saw the two free cells
    EXPECT_EQ(journal->calls, Calls{"DeleteLevel"});
    // The tree's own write of the flag reached the runner while it ran: refused, not restarted.
    EXPECT_TRUE(log->Contains("Can't run Runner, status is : Running"));
    // Still 1, so the refused run did not count a second revive.
    EXPECT_EQ(play->UsedRevive->Value(), 1);

    Settle();
    EXPECT_FALSE(HandEmpty());
    EXPECT_EQ(play->Brc->Value(), brc); // the hand made at build: no refresh counted
    // The override is still pending here, because the hand just placed did not come from the
    // generator and so did not use it up.
    EXPECT_EQ(play->OverrideNextHand->Value(), (OverrideNextHandOptions{"savior", false}));
    // Asks the generator for the next hand directly; this is the one that uses up the override.
    play->Hand.Generator->Execute();
    EXPECT_EQ(play->LastHand->Value(), OptionalString("savior"));
    EXPECT_EQ(play->OverrideNextHand->Value().NextHandValue.value_or(""), ""); // for one hand only

    // The hand takes input again: a drop onto a freed cell is a normal turn.
    const int moves = play->Moves->Value();
    // The drop is an ASSERT, since the move count below means nothing if the hand refused the
    // drag.
    ASSERT_TRUE(drag->Drop(0, kPlainA));
    Settle();
    EXPECT_EQ(play->Moves->Value(), moves + 1);
    EXPECT_EQ(SlotChips(0), 0);
    EXPECT_FALSE(play->Lost->Value());
}

TEST_F(SecondChanceTest, AReviveThatEndsInItsFirstTickIsNotStartedAgainByItsOwnFlagWrite) {
    // One chip per picked cell: the whole revive runs inside the write that grants it.
    StartSecondChances(TurnTest::Level({"pos:0.0;stack:a", "pos:4.0;stack:c", "pos:0.4;stack:ax", "pos:4.4;m:20"}),
                       MakeHand({"a", "b", "c"}));
    EmptyHand();
    play->Lost->SetValue(true);
    const int brc = play->Brc->Value();
    play->ReviveUsed->SetValue(true);
    EXPECT_EQ(CellChips(kPlainA) + CellChips(kPlainB), 0);
    EXPECT_EQ(play->UsedRevive->Value(), 1);
    EXPECT_FALSE(play->ReviveUsed->Value());
    EXPECT_FALSE(play->Lost->Value());
    Settle();
    EXPECT_EQ(play->UsedRevive->Value(), 1);
    // Three records make up one revive; a second start would have added more.
    EXPECT_EQ(analytics->events.size(), 3u);
    EXPECT_EQ(journal->calls, Calls{"DeleteLevel"});
    EXPECT_FALSE(play->ReviveUsed->Value());
    EXPECT_FALSE(play->Lost->Value());
    EXPECT_FALSE(HandEmpty());
    EXPECT_EQ(play->Brc->Value(), brc);
    EXPECT_TRUE(log->Contains("Can't run Runner, status is : Running"));
    // The refusal above is expected, but this message would show that the runner had been started
    // over a run still in progress.
    EXPECT_FALSE(log->Contains("while its routine is alive"));
}

// One slot is empty and two hold chips, which is not an empty hand, so the tree stops at its hand
// check and slot 1 stays empty.
TEST_F(SecondChanceTest, ARevivedHandWithChipsLeftIsNotRefilled) {
    StartSecondChances(ReviveBoard(), MakeHand({"a", "", "c"}));
    play->Lost->SetValue(true);
    const int brc = play->Brc->Value();
    const std::size_t idle = IdleChips(u"abcx");
    play->ReviveUsed->SetValue(true);
    Settle();
    EXPECT_EQ(CellChips(kPlainA) + CellChips(kPlainB), 0);
    // Two stacks of two chips each went back to the pool.
    EXPECT_EQ(IdleChips(u"abcx"), idle + 4);
    EXPECT_EQ(SlotChips(0), 1);
    EXPECT_EQ(SlotChips(1), 0);
    EXPECT_EQ(SlotChips(2), 1);
    EXPECT_EQ(play->Brc->Value(), brc);
    // Failure is the normal end here: it reports that the hand check did not pass, not that the
    // revive went wrong.
    EXPECT_EQ(play->ReviveRunner->Status(), BehaviorTree::NodeStatus::Failure);
    // Everything before the hand check was done.
    EXPECT_EQ(play->UsedRevive->Value(), 1);
    EXPECT_FALSE(play->Lost->Value());
    EXPECT_EQ(journal->calls, Calls{"DeleteLevel"});
}

TEST_F(SecondChanceTest, ASecondReviveInTheLevelPicksItsCellsFromTheBoardAsItIsThen) {
    StartSecondChances(ReviveBoard({"pos:8.0;stack:ca", "pos:8.4;stack:bc"}), MakeHand({"a", "b", "c"}));
    // Four plain stacks for picks of two: the first revive leaves two over for the second,
    // whichever it takes.
    const std::vector<C> plain = {kPlainA, kPlainB, {8, 0}, {8, 4}};
    play->Lost->SetValue(true);
    play->ReviveUsed->SetValue(true);
    Settle();
    // The board fills up again, the freed cells with a coin each: no longer plain stacks.
    std::vector<C> first;
    SpawnChipsCommand spawn(board.pool);
    for (const C& cell : plain) {
        // A cell that still has chips was not picked by the first revive.
        if (CellChips(cell) > 0) continue;
        first.push_back(cell);
        // The chip comes from the pool and is pushed through the stack's own command, so the view
        // holds a real chip and not just a changed model.
        board.fieldView->GetCell(cell)->ChipsStackView()->PushChipCommand()->Execute(spawn.Execute(ChipConstants::CoinChipId));
    }
    // Stops here if the first revive did not free exactly two cells; the comparison below would
    // otherwise rest on a wrong list.
    ASSERT_EQ(first.size(), 2u);

    play->Lost->SetValue(true);
    play->ReviveUsed->SetValue(true);
    Settle();
    for (const C& cell : plain) {
        SCOPED_TRACE(cell.ToString());
        const bool before = std::find(first.begin(), first.end(), cell) != first.end();
        // Cells of the first revive keep their coin, and the other two are the ones emptied now.
        EXPECT_EQ(CellChips(cell), before ? 1 : 0); // a reused tree would empty the first cells again
    }
    EXPECT_EQ(CellChips(kGem), 2);
    EXPECT_EQ(play->UsedRevive->Value(), 2);
    EXPECT_FALSE(play->Lost->Value());
    // Two revives with three records each.
    EXPECT_EQ(analytics->events.size(), 6u);
}

// The hand is empty and the level lost, so a tree that ran on past its flag check would show in
// the hand, the cells and the counters.
TEST_F(SecondChanceTest, AFlagWrittenFalseChangesNothing) {
    StartSecondChances(ReviveBoard(), MakeHand({"a", "b", "c"}));
    EmptyHand();
    play->Lost->SetValue(true);
    const OptionalString lastHand = play->LastHand->Value();
    play->ReviveUsed->SetValue(false);
    play->PlayOnUsed->SetValue(false);
    Settle();
    EXPECT_EQ(play->ReviveRunner->Status(), BehaviorTree::NodeStatus::Success); // started, did nothing
    EXPECT_EQ(CellChips(kPlainA), 2);
    EXPECT_EQ(CellChips(kPlainB), 2);
    EXPECT_EQ(play->LastHand->Value(), lastHand); // no hand was made
    EXPECT_TRUE(HandEmpty());
    EXPECT_EQ(play->UsedRevive->Value() + play->UsedPlayOn->Value(), 0);
    EXPECT_TRUE(play->Lost->Value());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(journal->calls.empty());
}

// Three plain stacks (12 chips, 4 chips, 1 chip) and a gem stack; full.
std::shared_ptr<LevelConfiguration> PlayOnBoard() {
    // Exactly four cells can be picked and a play-on takes up to four, so the random source cannot
    // change the outcome. They hold 12 + 4 + 1 + 2 = 19 chips.
    return TurnTest::Level({"pos:0.0;stack:abcabcabcabc", "pos:4.0;stack:abca", "pos:8.0;stack:c", "pos:0.4;stack:ax",
                            "pos:4.4;m:20"});
}

TEST_F(SecondChanceTest, APlayOnHidesTheFourCellsInTimeAndPoolsTheirChipsAfterTheMaximum) {
    StartSecondChances(PlayOnBoard(), MakeHand({"a", "b", "c"}));
    mode->SetValue(GameMode::DailyChallenge);
    profile->SetCurrentLevel(2);
    play->Moves->SetValue(9);
    play->Lost->SetValue(true);
    const C tall{0, 0}, four{4, 0}, one{8, 0};
    // A duration unlike that of the other chips shows that the effect uses each chip's own hide
    // time.
    ChipsOf(one)[0]->m_hideDuration = 0.3f;
    struct Cell {
        C at;
        float factor;
        std::vector<Engine::Ref<ChipView>> chips;
    };
    // The chips are collected before the flag is written, because afterwards the cells no longer
    // list them. Only the 12-chip stack passes the maximum, with 0.5 + 12 * 0.1 = 1.7 s, and gets
    // a factor below 1.
    std::vector<Cell> cells = {{tall, 1.0f / 1.7f, ChipsOf(tall)}, {four, 1.0f, ChipsOf(four)}, {one, 1.0f, ChipsOf(one)},
                               {kGem, 1.0f, ChipsOf(kGem)}};
    const std::size_t idle = IdleChips(u"abcx");

    play->PlayOnUsed->SetValue(true);
    for (const Cell& cell : cells) EXPECT_EQ(CellChips(cell.at), static_cast<int>(cell.chips.size()) - 1);
    // The write already took one chip from each cell, so eleven frames empty the tallest stack;
    // the loop runs one more than that.
    for (int i = 0; i < 12; ++i) Frame();
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.at.ToString());
        EXPECT_EQ(CellChips(cell.at), 0);
        for (std::size_t i = 0; i < cell.chips.size(); ++i) {
            const PlayChipHideCommand& hide = *cell.chips[i]->HidePlayOnCommand();
            // Chips are listed top first, so the top one starts at once and each one below it 0.1
            // s later, scaled. In the tall stack the last chip starts at 1.1 / 1.7, about 0.65 s,
            // and hides for 0.5 / 1.7, about 0.29 s, which ends within the maximum of 1 s.
            EXPECT_NEAR(hide.m_moveEffect->Delay(), cell.factor * static_cast<float>(i) * 0.1f, 1e-5f);
            EXPECT_NEAR(hide.m_moveEffect->Duration(), cell.chips[i]->HideDuration() * cell.factor, 1e-5f);
        }
    }
    EXPECT_EQ(play->UsedPlayOn->Value(), 1);
    // The game type follows the mode set above, and level 2 of the profile is sent as 3. Unlike a
    // revive, the grant has the item type "in_game" and only the spending names PlayOn.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{
                                     "Game_Start:PlayOn:PlayOn",
                                     ItemTransaction("1", "Daily_Challenge", 3, 9, "1", "in_game", "in_game"),
                                     ItemTransaction("-1", "Daily_Challenge", 3, 9, "0", "PlayOn", "in_game")}));
    EXPECT_EQ(play->OverrideNextHand->Value(), (OverrideNextHandOptions{"savior", false}));
    // A play-on sends the quests the same "use_revive" notification as a revive.
    EXPECT_EQ(quests->Notifications().back(), (std::pair<std::string, int>{"use_revive", 1}));
    // The hides still play: the chips wait for the maximum before going back to the pool.
    EXPECT_EQ(IdleChips(u"abcx"), idle);
    // The flag, the lost state and the level file wait for the same moment as the chips, so the
    // level is not yet playable while the hides run.
    EXPECT_TRUE(play->PlayOnUsed->Value());
    EXPECT_TRUE(play->Lost->Value());
    EXPECT_TRUE(journal->calls.empty());

    Settle();
    // All 19 chips of the four cells are back, none lost and none returned twice.
    EXPECT_EQ(IdleChips(u"abcx"), idle + 19);
    EXPECT_FALSE(play->PlayOnUsed->Value());
    EXPECT_FALSE(play->Lost->Value());
    EXPECT_EQ(journal->calls, Calls{"DeleteLevel"});
    EXPECT_EQ(SlotChips(0) + SlotChips(1) + SlotChips(2), 3); // the hand still held chips: no refill
}

TEST_F(SecondChanceTest, APlayOnWithNothingToPickStillCountsAndRefillsAnEmptyHand) {
    // A stack with a coin, a lone sleeping tile, a gem stack with a sleeping tile, a locked cell
    // and an empty one: none of them is a candidate.
    StartSecondChances(TurnTest::Level({"pos:0.0;stack:a0", "pos:4.0;stack:s", "pos:0.4;stack:sx", "pos:4.4;m:20",
                                        "pos:8.0"}),
                       MakeHand({"a", "b", "c"}));
    EmptyHand();
    play->Lost->SetValue(true);
    const int brc = play->Brc->Value();
    play->PlayOnUsed->SetValue(true);
    Settle();
    // The board is untouched, yet the use is counted, reported and finished as usual.
    EXPECT_EQ(CellChips({0, 0}), 2);
    EXPECT_EQ(CellChips({4, 0}), 1);
    EXPECT_EQ(CellChips({0, 4}), 2);
    EXPECT_EQ(play->UsedPlayOn->Value(), 1);
    EXPECT_EQ(analytics->events.size(), 3u);
    EXPECT_FALSE(play->PlayOnUsed->Value());
    EXPECT_FALSE(play->Lost->Value());
    EXPECT_EQ(journal->calls, Calls{"DeleteLevel"});
    EXPECT_FALSE(HandEmpty());
    // The revive in the earlier test places the hand made at build and leaves this counter alone;
    // the play-on asks the generator and raises it by one.
    EXPECT_EQ(play->Brc->Value(), brc + 1);          // a generated hand
    EXPECT_EQ(play->LastHand->Value(), OptionalString("savior")); // the override set by the play-on
}

TEST_F(SecondChanceTest, AfterAPlayOnADropIsANormalTurn) {
    StartSecondChances(PlayOnBoard(), MakeHand({"a", "b", "c"}));
    // With the hand emptied first, the chips dropped below can only come from the refill.
    EmptyHand();
    play->Lost->SetValue(true);
    play->PlayOnUsed->SetValue(true);
    Settle();
    ASSERT_FALSE(HandEmpty());
    const int moves = play->Moves->Value();
    // This cell held the single c chip until the play-on cleared it.
    ASSERT_TRUE(drag->Drop(0, {8, 0}));
    Settle();
    EXPECT_EQ(play->Moves->Value(), moves + 1);
    EXPECT_EQ(SlotChips(0), 0);
    EXPECT_FALSE(play->Lost->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
