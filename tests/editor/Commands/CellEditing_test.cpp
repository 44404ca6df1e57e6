/*
 * Tests editing the selected cell through its lock type, lock value and stack inputs. The tests
 * choose or type in the controls and then read the cell's fields, its label and the controls
 * again, which covers both the way from input to cell and the way from a new selection back to the
 * inputs. A cell has to be placed and selected first, because the inputs take nothing without one.
 * A cell carries at most one lock, so choosing a type clears the values of the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Render/TextRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {
namespace {

using Runtime::CellLockType;

// The selected cell edited through its three inputs, pressed and typed where they are drawn.
struct CellEditing : LevelEditorRun {
    // Gives "(hidden)" for an inactive label, so one string comparison tells a hidden label from
    // one that is shown but empty.
    std::string LockLabel(const Engine::Ref<EditorCellView>& cell) const {
        const auto& label = cell->m_lockLabel;
        return label->GetGameObject().ActiveSelf() ? label->Text() : "(hidden)";
    }
    std::string ValueField() const { return root->CellValue->GetText(); }
};

TEST_F(CellEditing, ChoosingVideoOverAScoreLockClearsTheScoreAndTheField) {
    PlaceAndSelect(0, 0);
    ASSERT_TRUE(Choose("Lock type", "Score"));
    ASSERT_TRUE(Type("Lock value", "100"));
    const auto cell = Cell(0, 0);
    EXPECT_EQ(cell->ScoreToUnlock, 100);
    EXPECT_EQ(LockLabel(cell), "s 100");
    ASSERT_TRUE(Choose("Lock type", "RV"));
    EXPECT_EQ(cell->CellLockType, CellLockType::RV);
    EXPECT_EQ(cell->ScoreToUnlock, 0);
    EXPECT_TRUE(cell->RVToUnlock);
    EXPECT_EQ(ValueField(), "");
    EXPECT_EQ(LockLabel(cell), "rv");
    // The label has been checked on the cell itself; after the wait it is also looked for among
    // the texts on screen.
    eye.Wait();
    EXPECT_TRUE(eye.Shows("rv"));
}

TEST_F(CellEditing, ALockValueIsAWholeNumberOrNoLockAtAll) {
    struct Case {
        const char* type;
        const char* typed;
        std::string label;
        bool logged;
    };
    // The whole text has to be a number: " 7 " is read as 7 with its spaces dropped, but "1a" is
    // refused and logged, not read as 1. A score of -4 is a valid number, so nothing is logged,
    // but it locks nothing and the label stays hidden.
    const Case cases[] = {
        {"Moves", "12", "m 12", false},
        {"Moves", " 7 ", "m 7", false},
        {"Moves", "1a", "(hidden)", true},
        {"Moves", "99999999999", "(hidden)", true}, // out of range is no number
        {"Score", "-4", "(hidden)", false},
        {"ScorePercent", "40", "sp 40", false},
        {"WoodPlanks", "2", "w 2", false},
        {"PepperBombs", "3", "pb 3", false},
        {"ScoreTable", "t1", "st t1", false},
    };
    PlaceAndSelect(1, 0);
    const auto cell = Cell(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.typed + "'");
        // The field is emptied before the type changes, because a switch carries the shown value
        // over to the new type. The log is cleared after the switch, so only errors from the typed
        // value count.
        ASSERT_TRUE(Type("Lock value", ""));
        ASSERT_TRUE(Choose("Lock type", c.type));
        log->Clear();
        ASSERT_TRUE(Type("Lock value", c.typed));
        EXPECT_EQ(LockLabel(cell), c.label);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) > 0, c.logged);
    }
    // The last case left the table name t1 on the cell. Switching to Moves has to drop it, and the
    // refused "1a" must leave no lock in its place.
    ASSERT_TRUE(Choose("Lock type", "Moves"));
    ASSERT_TRUE(Type("Lock value", "1a"));
    EXPECT_EQ(cell->MovesToUnlock, 0);
    EXPECT_FALSE(cell->ScoreTableToUnlock.has_value()) << "a cell carries at most one lock";
}

TEST_F(CellEditing, SwitchingTheTypeKeepsTheNumberTheFieldShows) {
    PlaceAndSelect(0, 1);
    ASSERT_TRUE(Choose("Lock type", "Moves"));
    ASSERT_TRUE(Type("Lock value", "5"));
    // The field still shows 5 when the type changes, so 5 is written to the new type's value and
    // the old one goes back to zero.
    ASSERT_TRUE(Choose("Lock type", "Score"));
    const auto cell = Cell(0, 1);
    EXPECT_EQ(cell->ScoreToUnlock, 5);
    EXPECT_EQ(cell->MovesToUnlock, 0);
    EXPECT_EQ(LockLabel(cell), "s 5");
}

TEST_F(CellEditing, ShowingTheSelectionNeverWritesTheNewlySelectedCell) {
    PlaceAndSelect(0, 0);
    ASSERT_TRUE(Choose("Lock type", "Moves"));
    ASSERT_TRUE(Type("Lock value", "5"));
    ASSERT_TRUE(Type("Stack", "ab"));
    PlaceAndSelect(2, 0);
    ASSERT_TRUE(Choose("Lock type", "Score"));
    ASSERT_TRUE(Type("Lock value", "100"));
    EXPECT_EQ(ValueField(), "100");

    // Going back puts Moves, 5 and ab into inputs that held Score and 100. If filling them one by
    // one wrote to the cell, the leftover 100 could land in 0.0.
    Select(0, 0);
    const auto first = Cell(0, 0);
    EXPECT_EQ(first->CellLockType, CellLockType::Moves);
    EXPECT_EQ(first->MovesToUnlock, 5);
    EXPECT_EQ(first->ScoreToUnlock, 0);
    EXPECT_EQ(first->StackOnCell(), std::optional<std::string>("ab"));
    EXPECT_EQ(ValueField(), "5");
    EXPECT_EQ(root->CellType->Value(), static_cast<int>(CellLockType::Moves));
    EXPECT_EQ(root->CellStack->GetText(), "ab");
    const auto second = Cell(2, 0);
    EXPECT_EQ(second->ScoreToUnlock, 100);
    // Nothing was typed into this cell's stack, so it stays unset. Showing it as an empty field
    // must not turn it into an empty stack.
    EXPECT_EQ(second->StackOnCell(), std::optional<std::string>());
}

TEST_F(CellEditing, TheInputsTakeInputOnlyForASelectedCell) {
    eye.Wait();
    EXPECT_FALSE(root->CellType->IsInteractable());
    EXPECT_FALSE(root->CellStack->IsInteractable());
    EXPECT_FALSE(root->CellValue->IsInteractable());
    PlaceAndSelect(0, 0);
    EXPECT_TRUE(root->CellType->IsInteractable());
    EXPECT_TRUE(root->CellStack->IsInteractable());
    EXPECT_FALSE(root->CellValue->IsInteractable()) << "a cell of type None carries no value";
    ASSERT_TRUE(Choose("Lock type", "Moves"));
    EXPECT_TRUE(root->CellValue->IsInteractable());
    // A nest is a lock without a number, so choosing the type sets the flag at once and the value
    // field is switched off again.
    ASSERT_TRUE(Choose("Lock type", "ChickenNest"));
    EXPECT_FALSE(root->CellValue->IsInteractable());
    EXPECT_TRUE(Cell(0, 0)->IsChickenOccupies);
}

TEST_F(CellEditing, TheTypeDropdownListsEveryLockTypeInValueOrder) {
    std::vector<std::string> names;
    for (const auto& option : root->CellType->Options()) names.push_back(option.text);
    // The dropdown's index is used as the lock type's number, so a new type must stand in the list
    // at the position of its value.
    EXPECT_EQ(names, (std::vector<std::string>{"None", "Score", "ScorePercent", "ScoreTable", "Moves", "RV",
                                                "WoodPlanks", "ChickenNest", "PepperBombs", "ChickenNestBrown"}));
}

TEST_F(CellEditing, TheCoinsTargetCountsTheCoinsOfThePlacedCells) {
    PlaceAndSelect(0, 0);
    ASSERT_TRUE(Type("Stack", "00a"));
    PlaceAndSelect(1, 0);
    ASSERT_TRUE(Type("Stack", "0"));
    // The stacks "00a" and "0" hold two coins and one.
    EXPECT_EQ(Level().TargetCoins, 3);

    // A selected cell that is not placed: its coins do not count.
    Toggle(-1, 0);
    Toggle(-1, 0);
    Select(1, 0);
    Toggle(1, 0); // removed while selected: still selected
    EXPECT_EQ(Level().TargetCoins, 3) << "a removal changes the target only at the next stack edit";
    // The edit starts a new count. Cell 0.0 still gives 2, and 1.0 keeps its three coins but is
    // off the board; counting it would give 5.
    ASSERT_TRUE(Type("Stack", "000"));
    EXPECT_EQ(Level().TargetCoins, 2);
    EXPECT_EQ(Cell(1, 0)->StackOnCell(), std::optional<std::string>("000"));
}

} // namespace
} // namespace Client::LevelEditor::Testing
