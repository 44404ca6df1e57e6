/*
 * Checks what the Save dialog shows, whether it holds board input, and what ends up in the journey
 * and daily-challenge stores. The required-field rules are tested first as a direct call to
 * MissingFields and then through the dialog. The other tests type a level, press Save, answer the
 * overwrite question where the id is already stored, and close the message with OK. Steps inside a
 * test build on each other: a later save meets the id that an earlier one stored, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/Save/SaveLevelChecks.h"
#include "editor/Save/SaveLevelView.h"
#include "editor/Scene/DialogPanel.h"
#include "tests/editor/LevelDialogsRun.h"

namespace Client::LevelEditor::Testing {
namespace {

using SaveDialog = LevelDialogsRun;

// One line covers a level with no target at all. It starts with a newline because the check puts
// one before each line it adds, so expected texts can be joined with plain +.
const std::string kTargetsLine =
    "\nWin Score or TargetWoodPlanks or TargetEggs or Target Coins or Target Gems or Target Sleeping Tiles!";

// The cases start from one complete level and differ by a small change. The last case breaks five
// fields at once, which fixes the order of the lines: id, target, block size, colours, hands.
TEST_F(SaveDialog, RequiredFieldsAreCheckedInOrderOnAFilledLevel) {
    Toggle(0, 0);
    Toggle(1, 0);
    // The two cells hold 2 + 1 = 3 planks. A target of 5 is more than 3 and is reported, while a
    // target of 3 is just met and is not.
    Board().Cells()[0]->WoodPlanks = 2;
    Board().Cells()[1]->WoodPlanks = 1;
    struct Case {
        const char* name;
        // Applied after the common values are set, so a case states nothing but its difference
        // from the complete level.
        std::function<void(EditorLevelView&)> change;
        std::string lines;
    };
    const Case cases[] = {
        {"a filled level", [](EditorLevelView&) {}, ""},
        {"no id", [](EditorLevelView& l) { l.Id.clear(); }, "\nLevel Id!"},
        {"no target", [](EditorLevelView& l) { l.WinScore = 0; }, kTargetsLine},
        {"a brown-egg target alone", [](EditorLevelView& l) { l.WinScore = 0; l.TargetEggsBrown = 1; }, ""},
        {"5 planks asked, 3 placed", [](EditorLevelView& l) { l.TargetWoodPlanks = 5; },
         "\nTargetWoodPlanks greater then sum of Wood planks on field"},
        {"3 planks asked, 3 placed", [](EditorLevelView& l) { l.TargetWoodPlanks = 3; }, ""},
        {"MaxBlockSize 0", [](EditorLevelView& l) { l.MaxBlockSize = 0; }, "\nMax Block Size!"},
        {"MaxBlockSize 1", [](EditorLevelView& l) { l.MaxBlockSize = 1; }, ""},
        {"no colours", [](EditorLevelView& l) { l.Colors.clear(); }, "\nNo Colors!"},
        {"hands of whole-number keys", [](EditorLevelView& l) { l.PredefinedHand = R"({"1": ["ab", "cd"]})"; }, ""},
        {"hands, empty text", [](EditorLevelView& l) { l.PredefinedHand = ""; }, ""},
        {"hands of a key that is no number", [](EditorLevelView& l) { l.PredefinedHand = R"({"a": ["ab"]})"; },
         "\nNot valid PredefinedHand!"},
        {"hands of a non-list", [](EditorLevelView& l) { l.PredefinedHand = R"({"1": "ab"})"; },
         "\nNot valid PredefinedHand!"},
        {"unfinished hands", [](EditorLevelView& l) { l.PredefinedHand = R"({"1": ["ab")"; },
         "\nNot valid PredefinedHand!"},
        {"everything wrong but the cells",
         [](EditorLevelView& l) {
             l.Id.clear();
             l.WinScore = 0;
             l.Colors.clear();
             // A negative block size is reported like 0. An unset one is no error, as the complete
             // level leaves it unset.
             l.MaxBlockSize = -1;
             // This text is well-formed JSON, yet it is refused: the hands must be an object that
             // maps whole-number keys to lists.
             l.PredefinedHand = "[]";
         },
         "\nLevel Id!" + kTargetsLine + "\nMax Block Size!\nNo Colors!\nNot valid PredefinedHand!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases edit the same level object, so the fields that a case may change are put back
        // first. Otherwise the id cleared by one case would add its line to the next.
        EditorLevelView& level = Level();
        level.Id = "level_x";
        level.WinScore = 10;
        level.TargetWoodPlanks = 0;
        level.TargetEggsBrown = 0;
        level.MaxBlockSize.reset();
        level.Colors = "ab";
        level.PredefinedHand.reset();
        c.change(level);
        EXPECT_EQ(SaveLevelChecks::MissingFields(level, Board()), c.lines);
    }
}

// With no cell placed, the line about cells comes before the id. The unset block size and hands
// add no line, and after OK no journey file has been created.
TEST_F(SaveDialog, AnEmptyLevelListsItsRequiredFieldsUntilOk) {
    const std::string text = "Please fill required fields:\n\nNo Cells on Game Field!\nLevel Id!" + kTargetsLine + "\nNo Colors!";
    EXPECT_TRUE(AnswerDialog("Save", text, "OK"));
    EXPECT_FALSE(std::filesystem::exists(JourneyFile()));
}

TEST_F(SaveDialog, ANewIdIsSavedAtOnceAndAnExistingOneOnlyOnceOverwriteIsConfirmed) {
    ASSERT_TRUE(TypeLevel("my_level"));
    ASSERT_TRUE(Press("Save"));
    const std::string saved = "Level 'my_level' save successfully!";
    EXPECT_TRUE(eye.Shows(saved));
    EXPECT_TRUE(CellInputHandler::AllowRaycast()) << "a save without the question leaves board input as it was";
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    EXPECT_TRUE(CloseWith("OK", saved));
    EXPECT_NE(Read(JourneyFile()).find("\"my_level\""), std::string::npos);
    EXPECT_TRUE(root->LevelService->GetLevelConfiguration("my_level"));

    // This changes the edited level alone. The stored one keeps its score of 100 until a save is
    // confirmed.
    ASSERT_TRUE(Type("Win score", "200"));
    const std::string question = "Level with Id 'my_level' already exist.Do you want overwrite level?";
    EXPECT_TRUE(AnswerDialog("Save", question, "No"));
    EXPECT_EQ(root->LevelService->GetLevelConfiguration("my_level")->TargetScore(), 100) << "cancel keeps the stored level";

    // The refused overwrite left 200 in the field, so the second save writes it without typing it
    // again.
    ASSERT_TRUE(Press("Save"));
    ASSERT_TRUE(eye.Shows(question));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_TRUE(HoldsDialog(saved)) << "after the question the board stays held until OK";
    EXPECT_TRUE(CloseWith("OK", saved));
    EXPECT_EQ(root->LevelService->GetLevelConfiguration("my_level")->TargetScore(), 200);
}

// The question looks in the store the save writes to: a coins level's daily-challenge store.
TEST_F(SaveDialog, OverwriteIsAskedWheneverTheChosenStoreHoldsTheId) {
    ASSERT_TRUE(TypeLevel("dc_level", "a0")); // a coin: the daily-challenge store
    ASSERT_EQ(Level().TargetCoins, 1);
    ASSERT_TRUE(Press("Save"));
    EXPECT_TRUE(CloseWith("OK", "Level 'dc_level' save successfully!"));
    EXPECT_NE(Read(DailyChallengeFile()).find("\"dc_level\""), std::string::npos);

    const std::string question = "Level with Id 'dc_level' already exist.Do you want overwrite level?";
    EXPECT_TRUE(AnswerDialog("Save", question, "No"));

    // Without coins the journey store is chosen, which does not hold the id: saved at once.
    ASSERT_TRUE(Type("Stack", "ab"));
    // Replacing the stack takes the coin count from 1 back to 0, and this count is what moves the
    // save to the other store. Afterwards the same id is held by both stores.
    ASSERT_EQ(Level().TargetCoins, 0);
    ASSERT_TRUE(Press("Save"));
    EXPECT_TRUE(eye.TextsReading(question).empty());
    EXPECT_TRUE(CloseWith("OK", "Level 'dc_level' save successfully!"));
    EXPECT_TRUE(root->LevelService->GetLevelConfiguration("dc_level"));
    EXPECT_TRUE(root->DailyChallengeService->GetDailyChallengeLevelConfiguration("dc_level")) << "its copy stays";
}

// Two different causes lead to the same kind of message: a stack that can't be written as text and
// a folder that can't be written to. The id is stored beforehand, so the question comes first, and
// the failed overwrite must leave both the loaded store and the file as they were.
TEST_F(SaveDialog, ASaveThatWritesNothingSaysWhyAndHoldsTheBoardUntilOk) {
    ASSERT_TRUE(SaveLevel("kept"));
    const std::string before = Read(JourneyFile());

    struct Case {
        const char* name;
        std::string stack;
        std::string reason; // a part of the reason shown
    };
    for (const Case& c : {Case{"a separator in a stack", "a;b", "The cell 0, 0 can't be written"},
                          Case{"an unwritable folder", "ab", ""}}) {
        SCOPED_TRACE(c.name);
        // An optional lets one case block the folder while the other runs without it, and lets the
        // block end before the file is read again.
        std::optional<UnwritableJourneyFolder> blocked;
        if (c.reason.empty()) blocked.emplace(JourneyFile().parent_path());
        ASSERT_TRUE(Type("Stack", c.stack));
        ASSERT_TRUE(Type("Win score", "300"));
        ASSERT_TRUE(Press("Save"));
        ASSERT_TRUE(Press("Yes"));
        // The text is read from the panel because the full reason is not spelled out in the cases.
        // The checks below then look at its start, a part of it and its length.
        const std::string shown = root->Save->m_successPanel->Text();
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a prefix test.
        EXPECT_EQ(shown.rfind("Level 'kept' was not saved: ", 0), 0u) << shown;
        EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
        // A case without an expected part passes the search above with any text, so the length
        // shows that some reason follows the prefix.
        EXPECT_GT(shown.size(), std::string("Level 'kept' was not saved: ").size()) << "no reason given";
        EXPECT_TRUE(eye.TextsReading("Level 'kept' save successfully!").empty());
        EXPECT_TRUE(HoldsDialog(shown));
        EXPECT_TRUE(CloseWith("OK", shown));
        // The field says 300 by now, so 100 shows that the failed save did not change the level
        // held in memory either.
        EXPECT_EQ(root->LevelService->GetLevelConfiguration("kept")->TargetScore(), 100) << "the store is unchanged";
        blocked.reset();
        EXPECT_EQ(Read(JourneyFile()), before) << "the file is unchanged";
    }
}

} // namespace
} // namespace Client::LevelEditor::Testing
