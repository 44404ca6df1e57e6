/*
 * Tests which cells the editor board creates, where they lie, and how clicks place, remove and
 * select them. Most steps go through pointer helpers such as Toggle and Select, so input, board
 * and selection are tested together; the misuse test calls the board directly. GameField holds all
 * 91 cells from the start, while Cells holds only the placed ones in the order they were added.
 * Being placed and being selected are separate states: a cell must be placed to become selected,
 * but removing it does not deselect it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "editor/Cell/CellInputHandler.h"
#include "editor/Cell/CreateEditorGameFieldCommand.h"
#include "editor/Cell/SelectEditorCellCommand.h"
#include "editor/Scene/PanelLook.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {
namespace {

using EditorBoard = LevelEditorRun;
namespace Look = Runtime::Look;

// Whether `name` below the cell is active.
bool Shows(const Engine::Ref<EditorCellView>& cell, const std::string& name) {
    const Engine::Transform& transform = cell->GetGameObject().GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (transform.GetChild(i).GetGameObject().Name() == name) return transform.GetChild(i).GetGameObject().ActiveSelf();
    // A missing part fails the test instead of counting as hidden, so an EXPECT_FALSE cannot pass
    // because of a misspelled name.
    ADD_FAILURE() << "the cell has no part " << name;
    return false;
}

TEST_F(EditorBoard, HoldsTheHexagonOfRadiusFiveInColumnOrder) {
    const auto& cells = Board().GameField();
    // A hexagon of radius 5 has 1 + 3 · 5 · 6 = 91 cells, which is also the sum of the columns
    // below: 11 in the middle and 10, 9, 8, 7 and 6 going out on each side.
    ASSERT_EQ(cells.size(), 91u);
    EXPECT_TRUE(Board().Cells().empty());
    EXPECT_FALSE(Selected());
    // Rows per column, from -5 to 5.
    const std::map<int, std::pair<int, int>> rows = {{-5, {-3, 2}}, {-4, {-3, 3}}, {-3, {-4, 3}}, {-2, {-4, 4}},
                                                     {-1, {-5, 4}}, {0, {-5, 5}},  {1, {-5, 4}},  {2, {-4, 4}},
                                                     {3, {-4, 3}},  {4, {-3, 3}},  {5, {-3, 2}}};
    // The map iterates by rising x and the inner loop by rising y, so the list runs from -5.-3 to
    // 5.2. Comparing vectors checks the order of creation as well as the set of cells.
    std::vector<std::array<int, 2>> expected;
    for (const auto& [x, range] : rows)
        for (int y = range.first; y <= range.second; ++y) expected.push_back({x, y});
    std::vector<std::array<int, 2>> created;
    for (const auto& cell : cells) created.push_back(cell->Position());
    EXPECT_EQ(created, expected);
    EXPECT_EQ(CreateEditorGameFieldCommand::Positions(), expected);

    // Columns lie 1.5 apart and rows √3 apart, with odd columns raised by half a row: cell 1.-5 is
    // at y = (-5 + 0.5) · √3 = -4.5 · √3.
    const Engine::Vector3 at = Cell(1, -5)->GetGameObject().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    EXPECT_NEAR(at.y, -4.5f * std::sqrt(3.0f), 1e-5f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    const Engine::Vector3 even = Cell(2, -4)->GetGameObject().GetTransform().LocalPosition();
    EXPECT_NEAR(even.y, -4.0f * std::sqrt(3.0f), 1e-5f) << "even columns carry no half-cell shift";
}

TEST_F(EditorBoard, ASecondaryClickPlacesACellAndASecondRemovesItClearingItsValues) {
    Toggle(0, 0);
    const auto cell = Cell(0, 0);
    ASSERT_EQ(Board().Cells().size(), 1u);
    EXPECT_EQ(Board().Cells()[0], cell);
    EXPECT_TRUE(Shows(cell, "PlacedLook"));
    EXPECT_FALSE(Shows(cell, "EmptyLook"));

    // The removal needs something to clear, so the cell gets a stack with a coin on top and a lock
    // of 7 moves. SetLockTypeText then brings the label in line with the fields.
    cell->SetStackOnCell("ab0");
    cell->CellLockType = Runtime::CellLockType::Moves;
    cell->MovesToUnlock = 7;
    cell->SetLockTypeText();
    Toggle(0, 0);
    EXPECT_TRUE(Board().Cells().empty());
    // Removal leaves an empty stack, not an unset one. The two differ when the cell is stored: an
    // empty stack gives an empty preset, an unset one gives none.
    EXPECT_EQ(cell->StackOnCell(), std::optional<std::string>(""));
    EXPECT_EQ(cell->CellLockType, Runtime::CellLockType::None);
    EXPECT_EQ(cell->MovesToUnlock, 0);
    EXPECT_FALSE(Shows(cell, "PlacedLook"));
    EXPECT_TRUE(Shows(cell, "EmptyLook"));
    EXPECT_FALSE(Shows(cell, "Coin"));
    EXPECT_FALSE(Shows(cell, "LockText"));

    // Placing the cell again must start it empty; the values from before the removal do not come
    // back.
    Toggle(0, 0);
    ASSERT_EQ(Board().Cells().size(), 1u);
    EXPECT_EQ(cell->StackOnCell(), std::optional<std::string>(""));
    EXPECT_EQ(cell->MovesToUnlock, 0);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(EditorBoard, CellsArePlacedInClickOrder) {
    // These positions are not in column order, which would be -2.0, 0.5, 3.1, so a board that
    // sorted its placed cells would fail here.
    Toggle(3, 1);
    Toggle(-2, 0);
    Toggle(0, 5);
    ASSERT_EQ(Board().Cells().size(), 3u);
    EXPECT_EQ(Board().Cells()[0]->Position(), (std::array<int, 2>{3, 1}));
    EXPECT_EQ(Board().Cells()[1]->Position(), (std::array<int, 2>{-2, 0}));
    EXPECT_EQ(Board().Cells()[2]->Position(), (std::array<int, 2>{0, 5}));
}

// Keeps a count together with the subscription that raises it. The handlers refer to the object
// itself, so it has to stay in place while they are connected.
struct ChangedCount {
    int count = 0;
    Engine::Connection connection;
};

TEST_F(EditorBoard, APrimaryClickSelectsOnlyPlacedCells) {
    ChangedCount changed;
    changed.connection = root->SelectedCell->Changed.Connect([&](Engine::Ref<EditorCellView>) { ++changed.count; });
    Select(1, 1); // not placed
    eye.Tap({40, 40}); // empty space left of the board
    EXPECT_EQ(changed.count, 0);
    EXPECT_FALSE(Selected());

    PlaceAndSelect(1, 1);
    EXPECT_EQ(Selected(), Cell(1, 1));
    EXPECT_TRUE(Shows(Cell(1, 1), "SelectedMark"));
    // One raise in all: the click on the unplaced cell, the click on empty space and the placing
    // click add nothing.
    EXPECT_EQ(changed.count, 1);
}

TEST_F(EditorBoard, SelectingAnotherCellMovesTheMarkAndTheSameCellRaisesAgain) {
    PlaceAndSelect(0, 0);
    PlaceAndSelect(2, 1);
    EXPECT_EQ(Selected(), Cell(2, 1));
    EXPECT_FALSE(Shows(Cell(0, 0), "SelectedMark"));
    EXPECT_TRUE(Shows(Cell(2, 1), "SelectedMark"));

    // Connected only after both selections, so the count covers just the repeated click. Listeners
    // must therefore expect a raise even when the selected cell is the same as before.
    ChangedCount changed;
    changed.connection = root->SelectedCell->Changed.Connect([&](Engine::Ref<EditorCellView>) { ++changed.count; });
    Select(2, 1);
    EXPECT_EQ(changed.count, 1);
    EXPECT_TRUE(Shows(Cell(2, 1), "SelectedMark"));
}

TEST_F(EditorBoard, RemovingTheSelectedCellHidesItsMarkButKeepsItSelected) {
    PlaceAndSelect(0, 0);
    Toggle(0, 0);
    // The selection outlives the placement, so code that reads the selected cell cannot assume
    // that it is on the board.
    EXPECT_EQ(Selected(), Cell(0, 0));
    EXPECT_FALSE(Shows(Cell(0, 0), "SelectedMark"));
}

TEST_F(EditorBoard, NoClickActsWhileRaycastsAreOff) {
    EXPECT_TRUE(CellInputHandler::AllowRaycast()) << "each runtime starts with board input on";
    Toggle(0, 0);
    CellInputHandler::SetAllowRaycast(false);
    // Each of these three clicks would do something with input on: place 1.0, select 0.0, then
    // remove 0.0. One placed cell and no selection show that all three were ignored.
    Toggle(1, 0);
    Select(0, 0);
    Toggle(0, 0);
    EXPECT_EQ(Board().Cells().size(), 1u);
    EXPECT_FALSE(Selected());
    CellInputHandler::SetAllowRaycast(true);
    Select(0, 0);
    EXPECT_EQ(Selected(), Cell(0, 0));
}

// A press on a control drawn over the board (a panel, a dialog) is the control's: the cell
// under it is neither placed, removed nor selected.
TEST_F(EditorBoard, APressOnAControlOverTheBoardLeavesTheCellUnderItAlone) {
    PlaceAndSelect(0, 0);
    Toggle(1, 0);
    Engine::GameObject& cover = PanelLook::Canvas("Cover");
    // The sheet is anchored from {0, 0} to {1, 1}, so it stretches over its whole parent canvas,
    // and the cells clicked next lie under it.
    Look::Shape(Look::Stretched("Sheet", cover.GetTransform(), {0, 0}, {1, 1}), nullptr, Look::Palette::Panel, true);
    driver.Step();
    // Without the cover these clicks would move the selection to 1.0, place 2.1 and remove 0.0, so
    // each check below stands for one of them.
    Select(1, 0);
    Toggle(2, 1);
    Toggle(0, 0);
    EXPECT_EQ(Selected(), Cell(0, 0));
    EXPECT_TRUE(Board().IsCellOnGameField(Cell(0, 0)));
    EXPECT_FALSE(Board().IsCellOnGameField(Cell(2, 1)));

    Engine::Object::Destroy(&cover);
    driver.Step();
    Select(1, 0);
    EXPECT_EQ(Selected(), Cell(1, 0)) << "the board takes presses again once nothing covers it";
}

TEST_F(EditorBoard, BothButtonsInOneFramePlaceFirstThenSelect) {
    const Engine::Vector2 at = Where(Cell(-1, 2));
    input->MovePointer(at);
    // Button 1 places and button 0 selects. Only a placed cell can be selected, so the selection
    // succeeds only if the placing press is handled first within the frame.
    input->PressPointer(at, 1);
    input->PressPointer(at, 0);
    driver.Step();
    input->ReleasePointer(at, 1);
    input->ReleasePointer(at, 0);
    driver.Step();
    EXPECT_TRUE(Board().IsCellOnGameField(Cell(-1, 2)));
    EXPECT_EQ(Selected(), Cell(-1, 2));
}

TEST_F(EditorBoard, ThePositionToggleShowsOrHidesEveryLabel) {
    // One cell is placed so that the count of 91 covers placed and empty cells alike.
    Toggle(0, 0);
    const auto labelsShown = [&] {
        int shown = 0;
        for (const auto& cell : Board().GameField()) shown += cell->PositionText()->ActiveSelf() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(labelsShown(), 91);
    EXPECT_TRUE(eye.Shows("0.0"));
    ASSERT_TRUE(eye.TapObject(*root->Control("Positions")));
    EXPECT_FALSE(root->PositionToggle->IsOn());
    EXPECT_EQ(labelsShown(), 0);
    EXPECT_TRUE(eye.TextsReading("0.0").empty());
    ASSERT_TRUE(eye.TapObject(*root->Control("Positions")));
    EXPECT_EQ(labelsShown(), 91);
    EXPECT_TRUE(eye.Shows("-5.-3"));
}

TEST_F(EditorBoard, MisuseIsLoggedAndChangesNothing) {
    const auto cell = Cell(0, 0);
    // Called directly because a click could not do this: a secondary click on a placed cell
    // removes it instead of adding it twice.
    Board().AddCellOnGameField(cell);
    Board().AddCellOnGameField(cell);
    EXPECT_TRUE(log->Contains("Cell already added on Game Field!"));
    EXPECT_EQ(Board().Cells().size(), 1u);
    Board().RemoveCellOnGameField(Cell(1, 0));
    EXPECT_TRUE(log->Contains("Game Field not contain cell!"));
    EXPECT_EQ(Board().Cells().size(), 1u);
    // The position 9.-9 lies outside the radius of 5, so the lookup logs it and gives an empty
    // reference.
    EXPECT_FALSE(Board().GetEmptyCell({9, -9}));
    EXPECT_TRUE(log->Contains("No empty cell with position 9.-9"));
}

} // namespace
} // namespace Client::LevelEditor::Testing
