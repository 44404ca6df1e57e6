/*
 * Runs the delete of a level directly, without dialogs, against two stores on disk. The level
 * being edited supplies the id and, through its coins target, the store to delete from: none means
 * the journey store, a target the daily-challenge one. Each result is compared with the file and
 * with the levels still held in memory, which must agree even when the write fails.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/editor/Level/LevelFilesRun.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace Const = LevelEditorConst;

struct DeleteLevel : LevelFilesRun {
    DeleteLevel() {
        // The id "b" is stored twice so that a delete can be seen to take one level and not every
        // match: three levels become two.
        Put(Const::LevelsConfigurationPath, LevelsText({LevelText("a"), LevelText("b"), LevelText("b")}));
        Put(Const::DailyChallengesLevelsConfigurationPath, LevelsText({LevelText("d", "\"pos:0.0\"", 1)}));
        Reload();
    }
};

TEST_F(DeleteLevel, RemovesTheFirstLevelOfTheIdFromTheStoreTheCoinsChoose) {
    Level().Id = "b";
    ASSERT_TRUE(remove->StoreHoldsLevel());
    const LevelFileResult removed = remove->Execute();
    EXPECT_TRUE(removed.Removed);
    EXPECT_TRUE(removed.Written);
    const auto file = Runtime::LevelsConfiguration::Create(Read(Const::LevelsConfigurationPath));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Levels->size(), 2u);
    EXPECT_TRUE(levels->GetLevelConfiguration("b")) << "the second b stays";

    Level().Id = "d";
    // The level was stored with a target of 1, so the 3 given here only chooses the store; the
    // level itself is found by its id.
    Level().TargetCoins = 3;
    ASSERT_TRUE(remove->StoreHoldsLevel());
    EXPECT_TRUE(remove->Execute().Removed);
    EXPECT_EQ(Runtime::LevelsConfiguration::Create(Read(Const::DailyChallengesLevelsConfigurationPath))->Levels->size(), 0u);
}

TEST_F(DeleteLevel, AnIdOnlyInTheOtherStoreRemovesAndWritesNothing) {
    const std::string journey = Read(Const::LevelsConfigurationPath);
    Level().Id = "d"; // in the daily-challenge store, but no coins target: the journey store is chosen
    EXPECT_FALSE(remove->StoreHoldsLevel());
    EXPECT_TRUE(load->StoresHoldLevel()) << "the load question still finds it";
    const LevelFileResult removed = remove->Execute();
    EXPECT_FALSE(removed.Removed);
    EXPECT_FALSE(removed.Written);
    // Finding nothing is no failure: the reason stays empty, unlike after a failed write.
    EXPECT_EQ(removed.Reason, "");
    EXPECT_EQ(Read(Const::LevelsConfigurationPath), journey);
    EXPECT_TRUE(daily->GetDailyChallengeLevelConfiguration("d"));
}

TEST_F(DeleteLevel, AFailedWritePutsTheLevelBack) {
    // A folder in the file's place: the rename fails for every user.
    std::filesystem::remove(Path(Const::LevelsConfigurationPath));
    // The inner folder keeps the outer one from being empty, so a rename can't replace it.
    std::filesystem::create_directories(Path(Const::LevelsConfigurationPath) / "kept");
    Level().Id = "a";
    const LevelFileResult removed = remove->Execute();
    EXPECT_FALSE(removed.Removed);
    EXPECT_FALSE(removed.Written);
    EXPECT_NE(removed.Reason.find("can't be written"), std::string::npos) << removed.Reason;
    EXPECT_TRUE(levels->GetLevelConfiguration("a"));
    EXPECT_TRUE(log->Contains("Level 'a' was not deleted: "));
}

} // namespace
} // namespace Client::LevelEditor::Testing
