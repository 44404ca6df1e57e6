/*
 * Tests what a single editor cell shows and what it is stored as. SetLockTypeText turns the lock
 * fields into one label and at most one mark, SetStackOnCell picks the picture for the top chip,
 * and ToCellConfiguration gathers the position, stack and lock values into a stored cell. The
 * display tests take cells from the fixture's board and look at their child objects by name, while
 * the storage test builds a cell of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "editor/Cell/EditorCellConfiguration.h"
#include "editor/Cell/SetEditorCellColorCommand.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {
namespace {

using EditorCell = LevelEditorRun;
using Runtime::CellLockType;

// Searches direct children only and gives null for an unknown name, so a caller that dereferences
// the result must name a part the cell has.
const Engine::GameObject* Part(const EditorCellView& cell, const std::string& name) {
    const Engine::Transform& transform = cell.GetGameObject().GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (transform.GetChild(i).GetGameObject().Name() == name) return &transform.GetChild(i).GetGameObject();
    return nullptr;
}

TEST_F(EditorCell, TheLockLabelShowsTheFirstLockThatHolds) {
    // An empty label differs from none: the nests keep the label active with no text and let their
    // mark speak, while nullopt means the label object is switched off.
    struct Case {
        const char* name;
        std::function<void(EditorCellView&)> set;
        std::optional<std::string> label; // none: hidden
        const char* mark;                 // the one lock mark shown, or none
    };
    // The cases set only the values, not CellLockType, so the label follows the values. A lock
    // holds when its number is above zero or its table name is not empty, and with two set the
    // earlier one wins: score 5 with 2 planks reads "s 5" and shows no wood mark.
    const Case cases[] = {
        {"score", [](EditorCellView& c) { c.ScoreToUnlock = 5; }, "s 5", nullptr},
        {"score percent", [](EditorCellView& c) { c.ScorePercentToUnlock = 30; }, "sp 30", nullptr},
        {"score table", [](EditorCellView& c) { c.ScoreTableToUnlock = "t1"; }, "st t1", nullptr},
        {"empty score table", [](EditorCellView& c) { c.ScoreTableToUnlock = ""; }, std::nullopt, nullptr},
        {"moves", [](EditorCellView& c) { c.MovesToUnlock = 12; }, "m 12", nullptr},
        {"video", [](EditorCellView& c) { c.RVToUnlock = true; }, "rv", nullptr},
        {"nest", [](EditorCellView& c) { c.IsChickenOccupies = true; }, "", "ChickenMark"},
        {"brown nest", [](EditorCellView& c) { c.IsChickenBrownOccupies = true; }, "", "ChickenBrownMark"},
        {"planks", [](EditorCellView& c) { c.WoodPlanks = 2; }, "w 2", "WoodMark"},
        {"bombs", [](EditorCellView& c) { c.PepperBombs = 3; }, "pb 3", "PepperBombsMark"},
        {"score over planks", [](EditorCellView& c) { c.ScoreToUnlock = 5, c.WoodPlanks = 2; }, "s 5", nullptr},
        {"moves over video", [](EditorCellView& c) { c.MovesToUnlock = 4, c.RVToUnlock = true; }, "m 4", nullptr},
        {"a negative score", [](EditorCellView& c) { c.ScoreToUnlock = -3; }, std::nullopt, nullptr},
        {"nothing", [](EditorCellView&) {}, std::nullopt, nullptr},
    };
    const auto cell = Cell(0, 0);
    // A mark left from the case before must go.
    cell->WoodPlanks = 1;
    cell->SetLockTypeText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the values of the case before. Otherwise the score of 5 from the first case would
        // still hide the planks of a later one.
        cell->OnReset();
        c.set(*cell);
        cell->SetLockTypeText();
        const Engine::GameObject& label = cell->m_lockLabel->GetGameObject();
        EXPECT_EQ(label.ActiveSelf(), c.label.has_value());
        if (c.label) {
            EXPECT_EQ(cell->m_lockLabel->Text(), *c.label);
        }
        // All four marks are checked each time, so a mark that wrongly stays on is caught as well
        // as one that is missing.
        for (const char* mark : {"WoodMark", "ChickenMark", "ChickenBrownMark", "PepperBombsMark"})
            EXPECT_EQ(Part(*cell, mark)->ActiveSelf(), c.mark && std::string(c.mark) == mark) << mark;
    }
}

TEST_F(EditorCell, SettingThePositionWritesItsLabel) {
    EXPECT_EQ(Cell(-5, -3)->m_positionLabel->Text(), "-5.-3");
    EXPECT_EQ(Cell(3, 0)->m_positionLabel->Text(), "3.0");
    EXPECT_TRUE(eye.Shows("-5.-3"));
}

TEST_F(EditorCell, TheTopChipShowsItsColourOrItsSymbol) {
    struct Case {
        std::optional<std::string> stack;
        const char* shown; // "Color", a symbol's part, or none
    };
    // The last character is the top chip: "aab0" ends in 0 and shows the coin, although "0aab"
    // with the same chips shows a colour. An unknown character such as ? shows nothing, and
    // neither does an empty or unset stack.
    const Case cases[] = {
        {"aab0", "Coin"}, {"0aab", "Color"}, {"x", "Gem"},        {"w", "StarGem"}, {"v", "HeartGem"},
        {"s", "SleepingTile"}, {"", nullptr}, {std::nullopt, nullptr}, {"a?", nullptr},
    };
    const auto cell = Cell(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack.value_or("(none)"));
        cell->SetStackOnCell(c.stack);
        // An empty and an unset stack look the same but must be read back as they were set, since
        // they are stored differently.
        EXPECT_EQ(cell->StackOnCell(), c.stack);
        for (const char* part : {"Color", "Coin", "Gem", "StarGem", "HeartGem", "SleepingTile"})
            EXPECT_EQ(Part(*cell, part)->ActiveSelf(), c.shown && std::string(c.shown) == part) << part;
    }
    cell->SetStackOnCell("0aab");
    // The list gives colours in bytes and the renderer holds fractions, so the 60 of b's red
    // becomes 60 / 255, about 0.235.
    const Engine::Color b = cell->m_setColorCommand->m_colorRenderer->GetColor();
    EXPECT_NEAR(b.r, 60 / 255.0f, 1e-6f);
    EXPECT_NEAR(b.g, 120 / 255.0f, 1e-6f);
    EXPECT_NEAR(b.b, 230 / 255.0f, 1e-6f);
}

TEST_F(EditorCell, TheColourListIsSearchedBeforeTheSymbols) {
    const auto cell = Cell(0, 0);
    // Adds a colour for 0, which is also the coin's symbol. Both now match the top chip of "a0",
    // and the colour has to win.
    cell->m_setColorCommand->m_colors.push_back({"0", 10, 20, 30, 255});
    cell->SetStackOnCell("a0");
    EXPECT_TRUE(Part(*cell, "Color")->ActiveSelf());
    EXPECT_FALSE(Part(*cell, "Coin")->ActiveSelf());
}

TEST_F(EditorCell, BecomesAStoredCellWithThePositionTheStackAndEveryLockValue) {
    // A fresh cell, rather than one from the board, is certain never to have had a stack, which
    // the unset preset below depends on.
    Engine::GameObject& object = Engine::GameObject::Create("Cell");
    auto& cell = object.AddComponent<EditorCellView>();
    cell.SetPosition({2, -3});
    Runtime::CellConfiguration stored = ToCellConfiguration(cell);
    EXPECT_EQ(stored.Position, (std::array<int, 2>{2, -3}));
    EXPECT_FALSE(stored.Preset.has_value()) << "a cell that never had a stack stores none";

    cell.SetStackOnCell("ab0");
    // The numbers 1 to 5 are all different, so two values swapped on the way into the stored cell
    // would show up in the comparison.
    cell.ScoreToUnlock = 1;
    cell.ScorePercentToUnlock = 2;
    cell.ScoreTableToUnlock = "t1";
    cell.MovesToUnlock = 3;
    cell.RVToUnlock = true;
    cell.WoodPlanks = 4;
    cell.IsChickenOccupies = true;
    cell.IsChickenBrownOccupies = true;
    cell.PepperBombs = 5;
    cell.CellLockType = CellLockType::Moves;
    // The type says Moves, yet every lock value is expected in the result: the conversion copies
    // them all and does not pick one by CellLockType.
    stored = ToCellConfiguration(cell);
    EXPECT_EQ(stored, Runtime::CellConfiguration(std::array<int, 2>{2, -3}, Runtime::ChipArray{u'a', u'b', u'0'}, 1, 2,
                                                 std::string("t1"), 3, true, 4, true, true, 5));
    cell.SetStackOnCell("");
    EXPECT_EQ(ToCellConfiguration(cell).Preset, Runtime::ChipArray{}) << "an emptied stack stores an empty preset";
}

} // namespace
} // namespace Client::LevelEditor::Testing
