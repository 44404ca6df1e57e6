#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {
namespace {

// A saved level holding a chip symbol the game has no chip for, on the board and in the
// hand: each is logged once, left out, and the level starts with everything else.
TEST_F(TurnTest, AnUnknownChipSymbolInASavedLevelIsLoggedOnceAndTheLevelStarts) {
    nlohmann::ordered_json record = {
        {"LevelConfiguration", *Level({"pos:0.0;stack:a@b", "pos:1.0", "pos:2.0;stack:c"})},
        {"CurrentScore", 5},
        {"SavedBanks", {{"0", {"@", "c"}}, {"1", nlohmann::ordered_json::array()}, {"2", {"a"}}}},
    };
    SavedLevelConfiguration saved;
    record.get_to(saved);
    ASSERT_TRUE(saved.LevelConfiguration);
    Hand hand;
    for (const auto& [slot, chips] : saved.SavedBanks) hand.Set(slot, chips);
    log->Clear();

    Start(std::make_shared<LevelConfiguration>(*saved.LevelConfiguration), hand);

    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u) << "once on the board, once in the hand";
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 0u);
    EXPECT_TRUE(play->Appeared->Value()) << "the level starts";
    ASSERT_EQ(board.fieldView->FieldCells().size(), 3u);
    EXPECT_EQ(CellChips({0, 0}), 2);
    EXPECT_EQ(CellChips({2, 0}), 1);
    EXPECT_EQ(SlotChips(0), 1);
    EXPECT_EQ(SlotChips(1), 0);
    EXPECT_EQ(SlotChips(2), 1);
}

} // namespace
} // namespace Client::Runtime::Testing
