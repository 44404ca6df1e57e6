/*
 * Checks how BuildEditorLevelLayout turns the editor's view and board into a layout, or into a
 * reason when a cell can't be written. Two tables of member pointers pair the view's number fields
 * with the layout's, so a test can fill and compare them in loops. The plain settings are compared
 * in one go through the Values base of the layout, while the id, colours, field, hands, hash and
 * bank are checked separately.
 */
#include "editor/Upload/EditorLevelLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor {
namespace {

using Values = Runtime::OverrideLevelConfiguration::Values;

// The number settings of the view and where a layout keeps each.
const std::pair<int EditorLevelView::*, int Values::*> kTargets[] = {
    {&EditorLevelView::WinScore, &Values::TargetScore},
    {&EditorLevelView::TargetCoins, &Values::TargetCoins},
    {&EditorLevelView::TargetWoodPlanks, &Values::TargetWoodPlanks},
    {&EditorLevelView::TargetEggs, &Values::TargetEggs},
    {&EditorLevelView::TargetEggsBrown, &Values::TargetEggsBrown},
    {&EditorLevelView::TargetGems, &Values::TargetGems},
    {&EditorLevelView::TargetHeartGems, &Values::TargetHeartGems},
    {&EditorLevelView::TargetStarGems, &Values::TargetStarGems},
    {&EditorLevelView::TargetSleepingTile, &Values::TargetSleepingTile},
};
// These are optional on both sides, so an unset one must arrive as unset and not as 0. Their
// member pointers have another type than those in the table above, which is why they need their
// own.
const std::pair<std::optional<int> EditorLevelView::*, std::optional<int> Values::*> kOptionalNumbers[] = {
    {&EditorLevelView::WinReward, &Values::CurrencyReward},
    {&EditorLevelView::PlayOnCost, &Values::PlayOnCost},
    {&EditorLevelView::CurrencyRewardMultiplier, &Values::CurrencyRewardMultiplier},
    {&EditorLevelView::MaxBlockSize, &Values::MaxBlockSize},
    {&EditorLevelView::TrophyCount, &Values::TrophyCount},
};

struct EditorLevelLayout : Testing::LevelEditorRun {
    // Puts the cell on the board directly, without taps. The order of calls becomes the order of
    // the cell strings, and nullopt makes a cell without a stack.
    void Place(int x, int y, std::optional<std::string> stack) {
        const Engine::Ref<EditorCellView> cell = Cell(x, y);
        Board().AddCellOnGameField(cell);
        cell->SetStackOnCell(std::move(stack));
    }
};

// Every setting goes where a layout keeps it; the hands, the hash and the bank are left out
// whatever the view holds.
TEST_F(EditorLevelLayout, TakesTheSettingsAndTheBoardButNoHands) {
    Place(1, 0, "ab");
    Place(0, 0, std::nullopt);
    Cell(0, 0)->MovesToUnlock = 4;
    Cell(0, 0)->WoodPlanks = 2;
    EditorLevelView& view = Level();
    view.Id = "level_up";
    view.Colors = "abc";
    // The view has to hold hands here: their absence from the layout then shows that they are left
    // out, not that there were none.
    view.PredefinedHand = R"({"1": ["ab", "cd"]})";
    view.DefaultHand = "tutorial";
    view.BankStackInjection = "gems";
    view.ScaleBRC = 1.5f;
    view.GameBoardRotation = 30.0f;
    view.IsHard = false;
    Values expected;
    expected.InvisibleHand = "tutorial";
    expected.BankStackInjection = "gems";
    expected.ScaleBRC = 1.5f;
    expected.GameBoardRotation = 30.0f;
    expected.IsHard = false; // a layout keeps a false, unlike a saved level
    int value = 150; // a value of its own for each setting: a crossed mapping shows
    for (const auto& [from, to] : kTargets) {
        view.*from = value;
        expected.*to = value++;
    }
    // The count runs on from the first loop. The nine targets took 150 to 158, so these five take
    // 159 to 163 and no two numbers are alike.
    for (const auto& [from, to] : kOptionalNumbers) {
        view.*from = value;
        expected.*to = value++;
    }

    const EditorLevelLayoutResult built = BuildEditorLevelLayout(view, Board());
    ASSERT_TRUE(built.Layout) << built.Reason;
    const Runtime::LevelLayoutConfig& layout = *built.Layout;
    EXPECT_EQ(layout.Id, "level_up");
    // The colour text is split into one chip per character.
    EXPECT_EQ(layout.Colors, (std::vector<Runtime::Chip>{u'a', u'b', u'c'}));
    ASSERT_TRUE(layout.Field);
    // Cells keep the order in which they were placed, so 1, 0 comes before 0, 0. The second cell
    // has no stack and so no stack part; its 4 moves become m:4 and its 2 planks w:2.
    EXPECT_EQ(layout.Field->CellsString(), (std::vector<std::string>{"pos:1.0;stack:ab", "pos:0.0;m:4;w:2"}));
    EXPECT_FALSE(layout.PredefinedHandBRC);
    EXPECT_FALSE(layout.ContentHash);
    EXPECT_EQ(layout.BankId, 0);
    // The cast narrows the layout to its settings, so a single comparison also catches a setting
    // that was filled without being asked for.
    EXPECT_EQ(static_cast<const Values&>(layout), expected);
}

TEST_F(EditorLevelLayout, UnsetSettingsStayUnset) {
    Place(0, 0, "a");
    // The view keeps these two as plain text, where empty means unset, and the layout must turn
    // that into nullopt. Clearing them here keeps the test independent of what a fresh view holds.
    Level().DefaultHand.clear();
    Level().BankStackInjection.clear();
    const EditorLevelLayoutResult built = BuildEditorLevelLayout(Level(), Board());
    ASSERT_TRUE(built.Layout) << built.Reason;
    const Runtime::LevelLayoutConfig& layout = *built.Layout;
    EXPECT_TRUE(layout.Colors.empty());
    EXPECT_EQ(layout.InvisibleHand, std::nullopt);
    EXPECT_EQ(layout.BankStackInjection, std::nullopt);
    for (const auto& [from, to] : kOptionalNumbers) {
        EXPECT_EQ(layout.*to, std::nullopt);
    }
    EXPECT_EQ(layout.ScaleBRC, std::nullopt);
    EXPECT_EQ(layout.GameBoardRotation, std::nullopt);
    EXPECT_EQ(layout.IsHard, std::nullopt);
}

// The cell-string format has no escape: such a cell gives no layout, and the reason names it.
TEST_F(EditorLevelLayout, ACellTheWriterRefusesGivesNoLayout) {
    // This cell can be written, but one refused cell is enough to give up the whole layout.
    Place(1, 0, "ab");
    Place(-2, 1, "a;b");
    Level().Id = "level_up";
    const EditorLevelLayoutResult built = BuildEditorLevelLayout(Level(), Board());
    EXPECT_FALSE(built.Layout);
    EXPECT_NE(built.Reason.find("-2, 1"), std::string::npos) << built.Reason;
}

} // namespace
} // namespace Client::LevelEditor
