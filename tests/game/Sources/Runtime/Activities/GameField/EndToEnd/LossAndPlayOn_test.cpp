#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/ScriptedDrops.h"
#include "tests/game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceFixture.h"

namespace Client::Runtime::Testing {
namespace {

// A level played by scripted pointer drops over the code-built play, its second chances and
// level-end services wired to recorders.
struct LossRunTest : SecondChanceTest {
    int EmptyOpenCells() const {
        int empty = 0;
        for (const auto& [coordinates, cell] : board.fieldView->FieldCells())
            empty += cell->LockType() == CellLockType::None && cell->ChipsStackView()->ChipsCount() == 0 ? 1 : 0;
        return empty;
    }
    // Drops until `done` holds or no drop is left; the number of drops.
    int DropUntil(const std::function<bool()>& done, int most = 200) {
        int drops = 0;
        while (!done() && drops < most && ScriptedDrops::DropOnFreeCell(*play, board, *drag)) {
            Settle();
            ++drops;
        }
        return drops;
    }
};

// Drops fill the board with the score target open: the loss is counted, the stuck count is 1,
// the level file is written before the profile and the game-over stand-in is shown. Its
// play-on (PlayOnUsedState) empties four cells, and further drops win the level.
TEST_F(LossRunTest, AFullBoardLosesAndAPlayOnLetsTheLevelBeWon) {
    // A row of eight cells: six hold stacks of a colour the hand never brings, the two free
    // ones lie apart, so two drops fill the board without a merge.
    auto level = TurnTest::Level({"pos:0.0", "pos:1.0;stack:ff", "pos:2.0;stack:ff", "pos:3.0;stack:ff", "pos:4.0;stack:ff",
                                  "pos:5.0;stack:ff", "pos:6.0;stack:ff", "pos:7.0"},
                                 {{"TargetScore", 6}});
    StartSecondChances(level);
    const int lossDrops = DropUntil([&] { return play->Lost->Value() || play->Won->Value(); });
    ASSERT_TRUE(play->Lost->Value()) << "no loss after " << lossDrops << " drops; score " << play->States.Score->Value();
    EXPECT_LT(play->States.Score->Value(), level->TargetScore()) << "the target is still open";
    EXPECT_EQ(EmptyOpenCells(), 0);
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"SaveLevel", "SaveProfile", "GameOverPopup"}));
    EXPECT_EQ(profile->CurrentLevelLoseNumber(), 1);
    EXPECT_EQ(stuck->Value(), 1);
    EXPECT_FALSE(ScriptedDrops::DropOnFreeCell(*play, board, *drag)) << "a lost level takes no drop";

    journal->calls.clear();
    play->PlayOnUsed->SetValue(true); // the game-over stand-in's play-on
    Settle();
    for (int i = 0; i < 300 && (play->PlayOnUsed->Value() || play->Lost->Value()); ++i) Frame();
    Settle();
    EXPECT_EQ(EmptyOpenCells(), 4);
    EXPECT_EQ(play->UsedPlayOn->Value(), 1);
    EXPECT_FALSE(play->PlayOnUsed->Value());
    EXPECT_FALSE(play->Lost->Value());
    EXPECT_EQ(journal->calls, std::vector<std::string>{"DeleteLevel"});
    EXPECT_EQ(analytics->events.front(), "Game_Start:PlayOn:PlayOn");

    journal->calls.clear();
    const int winDrops = DropUntil([&] { return play->Lost->Value() || play->Won->Value(); });
    ASSERT_TRUE(play->Won->Value()) << "not won after " << winDrops << " more drops; score " << play->States.Score->Value()
                                    << (play->Lost->Value() ? ", lost again" : "");
    EXPECT_GE(play->States.Score->Value(), level->TargetScore());
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"SaveLevel", "SaveProfile", "GameEnd:Win", "LevelWonPopup"}));
    EXPECT_EQ(profile->CurrentLevelLoseNumber(), 1) << "the win leaves the loss count to the payout";
}

} // namespace
} // namespace Client::Runtime::Testing
