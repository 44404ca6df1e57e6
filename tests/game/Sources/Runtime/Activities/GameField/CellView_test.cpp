/*
 * Exercises a cell as the rest of the game field sees it: which collectible indicator it picks,
 * when its highlight signal is raised, where its lock objects sit and how it unlocks. Each test
 * builds one or more small boards and then changes a cell through its own commands or setters,
 * reading the result from the cell or its scene objects. Chips are pushed and popped through the
 * stack's commands, so the indicator and the count views react as they do in play.
 */
#include "game/Sources/Runtime/Activities/GameField/CellView.h"

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/CellViewExtensions.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackExtensions.h"
#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

using Testing::GameFieldBoardTest;
using Json = nlohmann::ordered_json;

struct CellViewTest : GameFieldBoardTest {
    // A one-cell board whose cell holds `stack` (bottom first) under a level with `targets`.
    Engine::Ref<CellView> Cell(const std::string& stack, Json targets = Json::object()) {
        // Each call builds a board of its own, so the indicator a cell remembers cannot carry over
        // from one case to the next.
        GameFieldBoard fresh = NewBoard();
        Build(fresh, Level({"pos:0.0" + (stack.empty() ? std::string() : ";stack:" + stack)}, std::move(targets)));
        return fresh.fieldView->GetCell({0, 0});
    }
    static void Pop(CellView& cell, int count) {
        for (int i = 0; i < count; ++i) cell.ChipsStackView()->PopChipCommand()->Execute(nullptr);
    }
    // The chip is placed at the next free position before the push, because the push itself
    // changes which position is next.
    static void Push(GameFieldBoard& target, CellView& cell, Chip symbol) {
        auto chip = target.pool->Spawn(symbol);
        chip->GetTransform().SetPosition(cell.ChipsStackView()->NextChipPosition());
        cell.ChipsStackView()->PushChipCommand()->Execute(chip);
    }
};

// Which indicator a cell runs: the uppermost collectible of a targeted kind, remembered once
// the stack no longer holds it; the coin indicator otherwise.
TEST_F(CellViewTest, IndicatorFollowsTheUppermostTargetedCollectible) {
    const Json coinsAndGems = {{"TargetCoins", 3}, {"TargetGems", 2}};
    // Bottom first: a coin, a plain chip and a gem on top. Removing the gem uncovers the coin as
    // the uppermost collectible, and removing two more empties the stack.
    auto cell = Cell("0ax", coinsAndGems);
    EXPECT_EQ(cell->UpdateCollectibleIndicatorCommand(), cell->UpdateGemIndicatorCommand());
    Pop(*cell, 1);
    EXPECT_EQ(cell->UpdateCollectibleIndicatorCommand(), cell->UpdateCoinIndicatorCommand()) << "the coin is found";
    Pop(*cell, 2);
    EXPECT_EQ(cell->UpdateCollectibleIndicatorCommand(), cell->UpdateCoinIndicatorCommand()) << "remembered";

    struct Case {
        const char* stack;
        Json targets;
        const char* expected; // the indicator's symbol
    };
    // The expected symbol is "0" wherever the coin indicator serves as the fallback. In "awa" the
    // collectible lies under a plain chip and is still found, since plain chips are passed over.
    const Case cases[] = {
        {"ab", Json::object(), "0"},                       // no targets: always the coin indicator
        {"xv", Json::object(), "0"},
        {"axv", Json{{"TargetHeartGems", 1}}, "v"},
        {"awa", Json{{"TargetStarGems", 1}}, "w"},
        {"sa", Json{{"TargetSleepingTile", 1}}, "s"},
        {"sx", Json{{"TargetSleepingTile", 1}}, "0"},     // the gem is uppermost but not targeted
        {"x0", Json{{"TargetGems", 1}, {"TargetCoins", 1}}, "0"},
    };
    for (const Case& c : cases) {
        auto view = Cell(c.stack, c.targets);
        EXPECT_EQ(ChipText::ToUtf8(view->UpdateCollectibleIndicatorCommand()->CollectibleSymbol()), c.expected)
            << c.stack << " " << c.targets.dump();
    }
}

TEST_F(CellViewTest, HighlightRaisesOnlyOnAChangeAndSwapsTheMaterial) {
    auto cell = Cell("");
    runtime.RunFrame(); // starts the highlight look
    int raised = 0;
    auto connection = cell->Highlight().Connect([&](bool) { ++raised; });
    auto own = cell->Renderer()->SharedMaterial();
    ASSERT_TRUE(own);
    cell->SetHighlighted(true);
    // Setting the same value again must not raise the signal, so the count stays at 1.
    cell->SetHighlighted(true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(cell->Renderer()->SharedMaterial(), cell->HighlightMaterial());
    cell->SetHighlighted(false);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(cell->Renderer()->SharedMaterial(), own);
}

// A score lock over chips moves along -z above the stack (3d - d/2); on an empty cell it
// stays where the template has it. Unlocking opens the cell and shows the plain model.
TEST_F(CellViewTest, LockObjectsSitAboveTheStackAndUnlockOpens) {
    GameFieldBoard fresh = NewBoard();
    Build(fresh, Level({"pos:0.0;stack:abc;s:30", "pos:1.0;m:3", "pos:2.0;ch:True"}));
    // Finds the lock among the direct children of the cell's content. The 99 for a missing child
    // matches none of the expected depths, so a wrong name fails the test.
    const auto lockZ = [&](FieldCoordinates c, const char* name) {
        auto& content = fresh.fieldView->GetCell(c)->CellContent()->GetTransform();
        for (int i = 0; i < content.ChildCount(); ++i)
            if (content.GetChild(i).GetGameObject().Name() == name) return content.GetChild(i).LocalPosition().z;
        return 99.0f;
    };
    // Three chips with an offset of 0.2 give -(0.6 - 0.1) = -0.5.
    EXPECT_NEAR(lockZ({0, 0}, "ScoreLocked"), -(3 * 0.2f - 0.1f), 1e-6f);
    EXPECT_EQ(lockZ({1, 0}, "MovesLocked"), 0.0f);
    auto nest = fresh.fieldView->GetCell({2, 0});
    EXPECT_FALSE(nest->Renderer()->GetGameObject().ActiveSelf()) << "a nest hides the cell model";

    auto cell = fresh.fieldView->GetCell({0, 0});
    cell->UnlockCellCommand()->Execute();
    EXPECT_EQ(cell->LockType(), CellLockType::None);
    // Locked again by hand to cover the second way to open a cell: UnlockCell called directly
    // instead of through the command.
    cell->SetLockType(CellLockType::Moves);
    cell->UnlockCell();
    EXPECT_EQ(cell->LockType(), CellLockType::None);
}

// The views re-read the property and the cell each time.
TEST_F(CellViewTest, ExtensionViewsReadOnEveryAccess) {
    GameFieldBoard fresh = NewBoard();
    Build(fresh, Level({"pos:0.0;m:2", "pos:1.0;stack:ab"}));
    // The three views below are made once, while the property holds the first cell. They must show
    // the second cell after the property changes, without being made again.
    auto held = std::make_shared<BehaviorTree::StateProperty<Engine::Ref<CellView>>>(fresh.fieldView->GetCell({0, 0}));
    const auto lock = CellViewExtensions::LockType(held);
    const auto coordinates = CellViewExtensions::FieldCoordinates(held);
    // Two views chained: the stack is taken from the held cell, and the count from that stack, so
    // a change at either level shows through.
    const auto count = ChipsStackExtensions::ChipsCount(CellViewExtensions::StackView(held));
    EXPECT_EQ(lock->Value(), CellLockType::Moves);
    EXPECT_EQ(count->Value(), 0);
    held->SetValue(fresh.fieldView->GetCell({1, 0}));
    EXPECT_EQ(lock->Value(), CellLockType::None);
    EXPECT_EQ(coordinates->Value(), (FieldCoordinates{1, 0}));
    EXPECT_EQ(count->Value(), 2);
    // Here the property keeps its cell and the stack alone grows, from 2 to 3, which the same
    // count view has to report.
    Push(fresh, *held->Value(), u'c');
    EXPECT_EQ(count->Value(), 3);
}

} // namespace
} // namespace Client::Runtime
