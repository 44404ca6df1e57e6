/*
 * Tests the delete button from the tap to the reset of the editor, through the dialogs a user
 * sees. Pressing it first looks for the level in the store chosen by the coins target, then shows
 * either a failure or a question. Only a confirmed delete that was written raises the Delete
 * signal and clears the board and id; otherwise the edits stay.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/Delete/DeleteLevelView.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "tests/editor/LevelDialogsRun.h"

namespace Client::LevelEditor::Testing {
namespace {

struct DeleteDialog : LevelDialogsRun {
    // The counter shows whether the signal was raised, which the board alone can't tell. The
    // connection is kept as a member so that it lasts as long as the fixture.
    DeleteDialog() { counted = root->Delete->Delete.Connect([this] { ++deletes; }); }

    int deletes = 0;
    Engine::Connection counted;
};

TEST_F(DeleteDialog, AnIdNoStoreHoldsShowsTheFailureAndResetsNothing) {
    ASSERT_TRUE(TypeLevel("level_none"));
    const std::string failure = "No level with Id 'level_none'!";
    EXPECT_TRUE(AnswerDialog("Delete", failure, "OK"));
    EXPECT_EQ(Board().Cells().size(), 1u);
    EXPECT_EQ(Level().Id, "level_none");
    EXPECT_EQ(deletes, 0);
}

TEST_F(DeleteDialog, AConfirmedDeleteRemovesTheLevelThenResetsTheEditor) {
    ASSERT_TRUE(SaveLevel("gone"));
    const std::string question = "Do you want to DELETE Level 'gone' ?";
    EXPECT_TRUE(AnswerDialog("Delete", question, "No"));
    EXPECT_TRUE(root->LevelService->GetLevelConfiguration("gone"));
    // The one cell that SaveLevel left on the board is still there, so "No" neither deletes nor
    // resets.
    EXPECT_EQ(Board().Cells().size(), 1u);

    EXPECT_TRUE(AnswerDialog("Delete", question, "Yes"));
    EXPECT_FALSE(root->LevelService->GetLevelConfiguration("gone"));
    EXPECT_EQ(Read(JourneyFile()).find("\"gone\""), std::string::npos);
    EXPECT_TRUE(Board().Cells().empty());
    EXPECT_EQ(Level().Id, "");
    EXPECT_EQ(deletes, 1);
    eye.Wait();
    EXPECT_TRUE(eye.TextsReading("gone").empty()) << "the Id input still shows the deleted id";
}

// The question looks in the store the delete removes from: a level kept only as a daily
// challenge, edited without coins, is not there, so nothing is deleted and nothing reset.
TEST_F(DeleteDialog, ALevelOutsideTheChosenStoreIsNotFoundAndTheEditsStay) {
    ASSERT_TRUE(SaveLevel("dc_level", "a0"));
    // The level was saved with the stack "a0", which gives a coins target; "ab" gives none, and
    // this alone moves the search to the journey store.
    ASSERT_TRUE(Type("Stack", "ab"));
    ASSERT_EQ(Level().TargetCoins, 0);
    const std::string failure = "No level with Id 'dc_level'!";
    EXPECT_TRUE(AnswerDialog("Delete", failure, "OK"));
    EXPECT_TRUE(root->DailyChallengeService->GetDailyChallengeLevelConfiguration("dc_level"));
    EXPECT_EQ(Board().Cells().size(), 1u);
    EXPECT_EQ(Level().Id, "dc_level");
    EXPECT_EQ(deletes, 0);

    ASSERT_TRUE(Type("Stack", "a0")); // the coins target chooses the daily-challenge store again
    ASSERT_TRUE(Press("Delete"));
    EXPECT_TRUE(CloseWith("Yes", "Do you want to DELETE Level 'dc_level' ?"));
    EXPECT_FALSE(root->DailyChallengeService->GetDailyChallengeLevelConfiguration("dc_level"));
    EXPECT_EQ(deletes, 1);
}

TEST_F(DeleteDialog, ADeleteThatWritesNothingSaysWhyAndKeepsTheEdits) {
    ASSERT_TRUE(SaveLevel("stuck"));
    const std::string before = Read(JourneyFile());
    // The optional lets the block be lifted before the test ends, which must happen before the
    // file is read again below.
    std::optional<UnwritableJourneyFolder> blocked(std::in_place, JourneyFile().parent_path());

    ASSERT_TRUE(Press("Delete"));
    ASSERT_TRUE(Press("Yes"));
    // The text is read from the panel because its ending, the reason, varies; only the beginning
    // is fixed.
    const std::string shown = root->Delete->m_failurePanel->Text();
    EXPECT_EQ(shown.rfind("Level 'stuck' was not deleted: ", 0), 0u) << shown;
    EXPECT_TRUE(HoldsDialog(shown));
    EXPECT_TRUE(CloseWith("OK", shown));
    EXPECT_TRUE(root->LevelService->GetLevelConfiguration("stuck"));
    EXPECT_EQ(Board().Cells().size(), 1u);
    EXPECT_EQ(Level().Id, "stuck");
    EXPECT_EQ(deletes, 0);
    blocked.reset();
    // The file is the same byte for byte, so the failed delete left no partial write behind.
    EXPECT_EQ(Read(JourneyFile()), before);
}

} // namespace
} // namespace Client::LevelEditor::Testing
