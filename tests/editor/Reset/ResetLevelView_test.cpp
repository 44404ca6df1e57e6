/*
 * Types a level into the editor and presses Reset twice, answering "No" and then "Yes". The first
 * answer must leave board, settings and signal count alone, and the second must clear them and
 * show it on the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/Reset/ResetLevelView.h"
#include "tests/editor/LevelDialogsRun.h"

namespace Client::LevelEditor::Testing {
namespace {

using ResetDialog = LevelDialogsRun;

TEST_F(ResetDialog, CancelKeepsTheLevelAndConfirmClearsBoardAndSettings) {
    int resets = 0;
    // Counts the reset signal: none after "No", exactly one after "Yes".
    const Engine::Connection counted = root->Reset->Reset.Connect([&] { ++resets; });
    ASSERT_TRUE(TypeLevel("level_edit"));
    const std::string question = "Do you want to reset Level 'level_edit' ?";

    EXPECT_TRUE(AnswerDialog("Reset", question, "No"));
    EXPECT_EQ(Board().Cells().size(), 1u);
    EXPECT_EQ(Level().Id, "level_edit");
    EXPECT_EQ(resets, 0);

    EXPECT_TRUE(AnswerDialog("Reset", question, "Yes"));
    EXPECT_TRUE(Board().Cells().empty());
    EXPECT_EQ(Level().Id, "");
    EXPECT_EQ(Level().WinScore, 0);
    EXPECT_EQ(resets, 1);
    // The settings are checked directly, but the inputs are read from the screen, so the test
    // waits before looking for the old texts.
    eye.Wait();
    EXPECT_TRUE(eye.TextsReading("level_edit").empty()) << "the Id input still shows the old id";
    EXPECT_TRUE(eye.TextsReading("100").empty()) << "the win score input still shows the old score";
}

} // namespace
} // namespace Client::LevelEditor::Testing
