/*
 * Writes level files as text, reloads the stores from them, runs the load command and reads the
 * board, its cells and the level settings back. The order matters: files first, then Reload, then
 * Load, as the stores see new files only after a reload. The command finds its record by the id in
 * the level settings, so setting that id is what chooses the level. The last test runs the reset
 * command on a loaded level to show what it clears and what it leaves.
 */
#include <gtest/gtest.h>

#include "editor/Filters/Level/DropdownSettingFilters.h"
#include "engine/Render/TextRenderer.h"
#include "tests/editor/Level/LevelFilesRun.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace Const = LevelEditorConst;
using Runtime::CellLockType;

struct LoadLevel : LevelFilesRun {
    // Execute takes no id: it reads the one in the settings, so the id must be written first.
    void Load(const std::string& id) {
        Level().Id = id;
        load->Execute();
    }
    // Positions come in the board's own order, written as in a "pos:" entry: a cell at x -1, y 0
    // gives "-1.0". Comparing the lists therefore checks the order of placement too.
    std::vector<std::string> Placed() const {
        std::vector<std::string> cells;
        for (const auto& cell : Board().Cells())
            cells.push_back(std::to_string(cell->Position()[0]) + "." + std::to_string(cell->Position()[1]));
        return cells;
    }
};

TEST_F(LoadLevel, CellsGetTheirValuesAndTheFirstLockThatHolds) {
    // Five cells hold two lock values at once, so that the choice between them shows: 1.0 has a
    // score and moves, 2.0 a score table and rv, 0.1 planks and pepper bombs, 0.2 rv and ch, -1.0
    // pepper bombs and rv.
    const std::string cells =
        R"("pos:0.0;stack:ab0","pos:1.0;s:20;m:3","pos:2.0;st:low;rv:True","pos:0.1;w:2;pb:1","pos:0.2;rv:True;ch:True",)"
        R"("pos:0.3;chb:True","pos:-1.0;pb:2;rv:True","pos:-2.0;sp:40")";
    Put(Const::LevelsConfigurationPath, LevelsText({LevelText("x", cells)}));
    Reload();
    Load("x");

    // Cells are placed in the order of their strings, not sorted by coordinates: 0.1 comes after
    // 2.0.
    EXPECT_EQ(Placed(), (std::vector<std::string>{"0.0", "1.0", "2.0", "0.1", "0.2", "0.3", "-1.0", "-2.0"}));
    struct Expected {
        int x, y;
        CellLockType type;
    };
    // The doubled cells fix the precedence pair by pair: s before m, st before rv, w before pb, pb
    // before rv, rv before ch. The outcome doesn't follow the text order, as -1.0 and 0.2 show: rv
    // loses when written second and wins when written first, but against different locks.
    for (const Expected& e : std::vector<Expected>{{0, 0, CellLockType::None},
                                                   {1, 0, CellLockType::Score},
                                                   {2, 0, CellLockType::ScoreTable},
                                                   {0, 1, CellLockType::WoodPlanks},
                                                   {0, 2, CellLockType::RV},
                                                   {0, 3, CellLockType::ChickenNestBrown},
                                                   {-1, 0, CellLockType::PepperBombs},
                                                   {-2, 0, CellLockType::ScorePercent}})
        EXPECT_EQ(Cell(e.x, e.y)->CellLockType, e.type) << e.x << "." << e.y;
    EXPECT_EQ(Cell(0, 0)->StackOnCell(), "ab0");
    // A value that loses the choice is still stored: this cell is a Score lock and keeps its 3
    // moves, as 0.1 keeps its pepper bomb under the planks.
    EXPECT_EQ(Cell(1, 0)->MovesToUnlock, 3);
    EXPECT_EQ(Cell(2, 0)->ScoreTableToUnlock, "low");
    EXPECT_EQ(Cell(0, 1)->PepperBombs, 1);
    EXPECT_TRUE(Cell(0, 2)->IsChickenOccupies);
    // The label follows the lock that won, so it reads the score 20 and not the 3 moves.
    EXPECT_EQ(Cell(1, 0)->m_lockLabel->Text(), "s 20");
}

TEST_F(LoadLevel, ADoubledPositionTakesTheLaterValuesAndACellOffTheBoardIsSkipped) {
    // The entry for 9.9 stands before 1.0, so a load that stopped at the bad position would leave
    // 1.0 out.
    Put(Const::LevelsConfigurationPath, LevelsText({LevelText("x", R"("pos:0.0;m:4","pos:9.9","pos:1.0","pos:0.0;w:2")")}));
    Reload();
    // Cleared after the reload, so the messages checked below come from the load alone.
    log->Clear();
    Load("x");
    // The doubled 0.0 is listed once and keeps its first place.
    EXPECT_EQ(Placed(), (std::vector<std::string>{"0.0", "1.0"}));
    EXPECT_EQ(Cell(0, 0)->WoodPlanks, 2);
    // The later entry replaces the earlier one whole instead of merging with it: the 4 moves of
    // "m:4" are gone, and only "w:2" counts.
    EXPECT_EQ(Cell(0, 0)->MovesToUnlock, 0);
    EXPECT_TRUE(log->Contains("Cell already added on Game Field!"));
    EXPECT_TRUE(log->Contains("No empty cell with position 9.9"));
}

TEST_F(LoadLevel, TheDailyChallengeRecordWinsWhenBothStoresHoldTheId) {
    Put(Const::LevelsConfigurationPath, LevelsText({LevelText("x", R"("pos:0.0")")}));
    // The two records share the id but differ in cell and coins target, so the cell 1.0 and the
    // target 1 tell which one was loaded.
    Put(Const::DailyChallengesLevelsConfigurationPath, LevelsText({LevelText("x", R"("pos:1.0;stack:0")", 1)}));
    Reload();
    Level().Id = "x";
    EXPECT_TRUE(load->StoresHoldLevel());
    load->Execute();
    EXPECT_EQ(Placed(), (std::vector<std::string>{"1.0"}));
    EXPECT_EQ(Level().TargetCoins, 1);
    // The question goes by the id now in the settings, not by what is on the board, where the cell
    // of "x" still stands.
    Level().Id = "nothing";
    EXPECT_FALSE(load->StoresHoldLevel());
}

TEST_F(LoadLevel, SettingsAreCopiedAsStoredAndTheSelectionReplaced) {
    // The score and the targets are all different numbers (7, and 1 to 6 and 8), so two members
    // swapped in the mapping would fail the test.
    const std::string level =
        R"({"Id":"s","Colors":["a","b","c"],"Field":{"CellsString":["pos:0.0"]},"TargetScore":7,"TargetWoodPlanks":1,)"
        R"("TargetEggs":2,"TargetEggsBrown":3,"TargetGems":4,"TargetHeartGems":5,"TargetStarGems":6,"TargetSleepingTile":8,)"
        R"("InvisibleHand":"hard","BankStackInjection":null,"CurrencyReward":9,"MaxBlockSize":5,"PlayOnCost":10,)"
        R"("CurrencyRewardMultiplier":2,"IsHard":false,"TrophyCount":3,"GameBoardRotation":90.0,"ScaleBRC":1.25,)"
        R"("PredefinedHandBRC":{"0":["ab","c"]}})";
    Put(Const::LevelsConfigurationPath, LevelsText({level, LevelText("plain")}));
    Reload();
    int changes = 0;
    // Counts the change signals: a load raises one in all, not one for each setting it copies.
    auto connection = root->SelectedLevel->Changed.Connect([&](Engine::Ref<EditorLevelView>) { ++changes; });
    // A leftover for the load to overwrite.
    Level().PredefinedHand = "left from before";
    Load("s");
    const EditorLevelView& v = Level();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(root->SelectedLevel->Value(), root->Level);
    EXPECT_EQ(v.Id, "s");
    // The stored list of single colours becomes one text, "a", "b", "c" giving "abc".
    EXPECT_EQ(v.Colors, "abc");
    EXPECT_EQ(v.WinScore, 7);
    EXPECT_EQ(std::vector<int>({v.TargetWoodPlanks, v.TargetEggs, v.TargetEggsBrown, v.TargetGems, v.TargetHeartGems,
                                v.TargetStarGems, v.TargetSleepingTile}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(v.DefaultHand, "hard");
    // A stored null becomes the empty text in the settings.
    EXPECT_EQ(v.BankStackInjection, "");
    EXPECT_EQ(v.WinReward, 9);
    EXPECT_EQ(v.MaxBlockSize, 5);
    EXPECT_EQ(v.PlayOnCost, 10);
    EXPECT_EQ(v.CurrencyRewardMultiplier, 2);
    EXPECT_EQ(v.IsHard, false) << "a stored false loads as false";
    EXPECT_EQ(v.TrophyCount, 3);
    EXPECT_EQ(v.GameBoardRotation, 90.0f);
    EXPECT_EQ(v.ScaleBRC, 1.25f);
    // The hands are held as compact JSON text, not as parsed values.
    EXPECT_EQ(v.PredefinedHand, R"({"0":["ab","c"]})");

    // Loaded over "s" on purpose: the block size 5, the rotation 90 and the hands of that level
    // must not survive into one that has none.
    Load("plain");
    EXPECT_EQ(Level().PredefinedHand, "") << "no hands: the empty text";
    EXPECT_FALSE(Level().IsHard);
    EXPECT_FALSE(Level().MaxBlockSize);
    EXPECT_FALSE(Level().GameBoardRotation);
}

TEST_F(LoadLevel, ResetClearsTheBoardAndTheSettingsButNotTheHands) {
    Put(Const::LevelsConfigurationPath, LevelsText({LevelText("x", R"("pos:0.0;stack:a","pos:1.0;m:2")")}));
    Reload();
    Load("x");
    Select(0, 0);
    ASSERT_TRUE(Selected());
    // Set by hand on top of the loaded level, so that the reset has values to clear.
    Level().MaxBlockSize = 3;
    Level().IsHard = true;
    Level().TargetCoins = 4;
    Level().PredefinedHand = R"({"0":["a"]})";
    reset->Execute();
    EXPECT_TRUE(Board().Cells().empty());
    EXPECT_FALSE(Selected());
    // The cells can still be read after the board is emptied, and their own values are cleared
    // too, so a cell placed again doesn't bring its old stack back.
    EXPECT_EQ(Cell(0, 0)->StackOnCell(), "");
    EXPECT_EQ(Cell(1, 0)->MovesToUnlock, 0);
    EXPECT_EQ(Level().Id, "");
    EXPECT_EQ(Level().Colors, "");
    EXPECT_EQ(Level().WinScore, 0);
    EXPECT_EQ(Level().TargetCoins, 0);
    EXPECT_FALSE(Level().MaxBlockSize);
    EXPECT_FALSE(Level().IsHard);
    // The two presets go back to the first built-in name, not to an empty text.
    EXPECT_EQ(Level().DefaultHand, BuiltInPresetNames("InvisibleHandConfiguration", "InvisibleHands")->front());
    EXPECT_EQ(Level().BankStackInjection,
              BuiltInPresetNames("BankStackInjectionConfiguration", "BankStackInjections")->front());
    // Unlike a load, which replaces the hands, a reset leaves them as they were.
    EXPECT_EQ(Level().PredefinedHand, R"({"0":["a"]})");
}

} // namespace
} // namespace Client::LevelEditor::Testing
