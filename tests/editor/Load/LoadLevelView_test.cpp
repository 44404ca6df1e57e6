/*
 * Types an id into the editor, presses Load and answers the dialog that opens, then checks the
 * board and the settings. An id without a record gets a message with nothing to confirm, while a
 * record in either store gets a question, and the board changes only after "Yes".
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "tests/editor/LevelDialogsRun.h"

namespace Client::LevelEditor::Testing {
namespace {

using LoadDialog = LevelDialogsRun;

TEST_F(LoadDialog, AnIdNoStoreHoldsOnlyShowsAMessageUntilOk) {
    struct Case {
        std::string id;
        std::string message;
    };
    // An empty id has a message of its own and isn't reported as an unknown level.
    for (const Case& c : {Case{"", "Please set Level Id!"}, Case{"level_none", "No level with Level Id 'level_none'"}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(Type("Id", c.id));
        EXPECT_TRUE(AnswerDialog("Load", c.message, "OK"));
        EXPECT_TRUE(Board().Cells().empty());
        // The typed id stays in the settings after the message, so it can be corrected.
        EXPECT_EQ(Level().Id, c.id);
    }
}

TEST_F(LoadDialog, AStoredLevelIsLoadedOnlyOnceConfirmed) {
    const auto stored = root->LevelService->GetLevelConfiguration("level_1");
    ASSERT_TRUE(stored);
    const std::string question = "Do you want to load level with Level Id 'level_1'?Current Level settings will be reset!";
    ASSERT_TRUE(Type("Id", "level_1"));

    // "No" has to come first: the check for an empty board would mean nothing once the level is
    // loaded.
    EXPECT_TRUE(AnswerDialog("Load", question, "No"));
    EXPECT_TRUE(Board().Cells().empty()) << "cancel loads nothing";

    EXPECT_TRUE(AnswerDialog("Load", question, "Yes"));
    ASSERT_TRUE(stored->Field());
    // The stored record is the measure here, so the test holds whatever cells "level_1" has.
    EXPECT_EQ(Board().Cells().size(), stored->Field()->Cells().size());
    EXPECT_EQ(Level().Id, "level_1");
    EXPECT_EQ(Level().WinScore, stored->TargetScore());
    EXPECT_TRUE(eye.Shows("level_1")) << "the Id input shows the loaded level";
}

TEST_F(LoadDialog, ALevelOnlyTheDailyChallengeStoreHoldsAsksLikeAnyOther) {
    ASSERT_TRUE(SaveLevel("dc_only", "a0"));
    // Both lookups are needed: they make sure that the question below can only come from the
    // daily-challenge store.
    ASSERT_TRUE(root->DailyChallengeService->GetDailyChallengeLevelConfiguration("dc_only"));
    ASSERT_FALSE(root->LevelService->GetLevelConfiguration("dc_only"));

    const std::string question = "Do you want to load level with Level Id 'dc_only'?Current Level settings will be reset!";
    EXPECT_TRUE(AnswerDialog("Load", question, "Yes"));
    EXPECT_EQ(Board().Cells().size(), 1u);
    EXPECT_EQ(Level().TargetCoins, 1);
}

} // namespace
} // namespace Client::LevelEditor::Testing
