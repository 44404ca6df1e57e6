/*
 * Compares the drawn editor screen with the editor's own state. One test walks through the
 * registered controls and checks that their labels are drawn and their pointer areas fit; the
 * other edits several cells and asks EditorFrame for differences between the settled frame and the
 * root.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/Cell/CellInputHandler.h"
#include "tests/editor/EditorFrame.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {
namespace {

using LevelEditorScreen = LevelEditorRun;

// No differences give an empty text, and otherwise each one is printed on its own line in the
// failure message.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST_F(LevelEditorScreen, EveryControlIsDrawnWithItsLabelAndTakesThePointerWhereDrawn) {
    ASSERT_TRUE(root);
    PlaceAndSelect(0, 0); // the cell inputs take input
    ASSERT_TRUE(Choose("Lock type", "Moves"));
    ASSERT_FALSE(root->Controls.empty());
    for (const auto& [label, control] : root->Controls) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(eye.Shows(label));
        EXPECT_TRUE(eye.DrawnArea(*control).has_value()) << "the control draws nothing";
    }
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));
    EXPECT_TRUE(eye.Shows("tutorial")) << "the default-hand caption";
    EXPECT_TRUE(eye.Shows("Moves")) << "the lock-type caption";
}

TEST_F(LevelEditorScreen, TheSettledFrameShowsTheBoardAndTheSelectionAsEdited) {
    EXPECT_EQ(Lines(EditorFrame(eye.LastFrame(), *root).Differences()), "");
    PlaceAndSelect(0, 0);
    ASSERT_TRUE(Type("Stack", "ab"));
    ASSERT_TRUE(Choose("Lock type", "Moves"));
    ASSERT_TRUE(Type("Lock value", "8"));
    PlaceAndSelect(2, -1);
    ASSERT_TRUE(Type("Stack", "a0"));
    PlaceAndSelect(-3, 1);
    ASSERT_TRUE(Type("Stack", "x"));
    ASSERT_TRUE(Choose("Lock type", "WoodPlanks"));
    ASSERT_TRUE(Type("Lock value", "2"));
    // The second toggle takes back the first, so the frame must match a board that was changed and
    // restored.
    Toggle(4, 0);
    Toggle(4, 0);
    // The last values typed belong to the cell at -3, 1. Selecting another edited cell makes
    // inputs that still show the old ones count as a difference.
    Select(0, 0);
    eye.Wait();
    EXPECT_EQ(Lines(EditorFrame(eye.LastFrame(), *root).Differences()), "");
    EXPECT_TRUE(eye.Shows("m 8"));
    EXPECT_TRUE(eye.Shows("w 2"));

    ASSERT_TRUE(eye.TapObject(*root->Control("Positions")));
    eye.Wait();
    EXPECT_EQ(Lines(EditorFrame(eye.LastFrame(), *root).Differences()), "");
}

} // namespace
} // namespace Client::LevelEditor::Testing
