#include "game/Sources/Runtime/Activities/GameField/Commands/CalculateFieldChangesCommand.h"

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Commands/TryRemoveBlocksCommand.h"
#include "packages/behaviortree/Core/State/Property/IntStateProperty.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/SolverBoards.h"

namespace Client::Runtime::Testing {
namespace {

using C = FieldCoordinates;
using Json = nlohmann::ordered_json;

std::shared_ptr<const LevelConfiguration> Level(const char* extra = "") {
    const std::string text = std::string(R"({"Id": "t", "MaxBlockSize": 3, "TargetScore": 100, "TargetWoodPlanks": 1)") + extra + "}";
    return std::make_shared<const LevelConfiguration>(Json::parse(text).get<LevelConfiguration>());
}

struct Scene {
    CalculateFieldChangesCommand::States states{
        std::make_shared<ChangedCellsState>(),        std::make_shared<AwakeSleepingTileState>(),
        std::make_shared<WasMergingOnGameFieldState>(), std::make_shared<CalculatedScoreAdditionState>(),
        std::make_shared<CalculatedWoodAdditionState>(), std::make_shared<GoldenCoinsAdditionState>(),
        std::make_shared<GemsAdditionState>(),        std::make_shared<HeartGemsAdditionState>(),
        std::make_shared<StarGemsAdditionState>(),    std::make_shared<CalculatedEggsAdditionState>(),
        std::make_shared<CalculatedEggsBrownAdditionState>(), std::make_shared<CalculatedSleepingTileAdditionState>()};
    std::shared_ptr<BehaviorTree::IntStateProperty> score = std::make_shared<BehaviorTree::IntStateProperty>(0);
    CalculateFieldChangesCommand::LevelCounters counters{score, score, score, score, score, score, score, score, score};

    CalculateFieldChangesCommand Command(std::shared_ptr<const LevelConfiguration> level = Level()) {
        auto configuration = std::make_shared<GameConfiguration>();
        configuration->ScorePerChip = 10;
        return CalculateFieldChangesCommand(std::move(level), configuration, states, counters);
    }
};

TEST(CalculateFieldChangesCommand, WritesTheTurnStatesInOrder) {
    Scene scene;
    auto command = scene.Command();
    // (1, 0) holds planks next to the drop's removal; (3, 0) and (3, 1) can merge.
    const FieldModel board = Board({{0, 0, "baa"}, {0, 1, "a"}, {1, 0, "", 1}, {3, 0, "c"}, {3, 1, "c"}});
    scene.states.ChangedCells->Add({0, 1});
    scene.states.GemsAddition->SetValue(5);
    int changedWhenMerging = -1;
    auto watch = scene.states.WasMerging->Changed.Connect(
        [&] { changedWhenMerging = static_cast<int>(scene.states.ChangedCells->Value().Count()); });

    const auto result = command.Execute(board);
    ASSERT_TRUE(result);
    // The first solve that can merge looks at the whole board first.
    EXPECT_EQ(changedWhenMerging, 6);
    EXPECT_TRUE(scene.states.WasMerging->Value());
    const auto changed = scene.states.ChangedCells->Value().ToVector();
    EXPECT_EQ(std::vector<C>(changed.begin(), changed.begin() + 6), (std::vector<C>{{0, 1}, {0, 0}, {0, 1}, {1, 0}, {3, 0}, {3, 1}}));
    EXPECT_EQ(changed.size(), 6u); // every touched cell was there already
    EXPECT_EQ(scene.states.ScoreAddition->Value(), 30);
    EXPECT_EQ(scene.states.WoodAddition->Value(), 1);
    EXPECT_EQ(scene.states.GemsAddition->Value(), 0);
    EXPECT_EQ(ChipsAt(result->FinalFieldModel(), 0, 0), "b");

    // Later solves keep to the changed cells.
    scene.states.ChangedCells->Clear();
    scene.states.ChangedCells->Add({3, 1});
    const FieldModel again = Board({{0, 0, "a"}, {0, 1, "a"}, {1, 0, ""}, {3, 0, "c"}, {3, 1, "c"}});
    command.Execute(again);
    EXPECT_EQ(scene.states.ChangedCells->Value().ToVector(), (std::vector<C>{{3, 1}, {3, 0}}));
    EXPECT_EQ(scene.states.ScoreAddition->Value(), 0);
}

TEST(CalculateFieldChangesCommand, ClearsTheAwakeSleepingTileItCollects) {
    Scene scene;
    auto command = scene.Command(Level(R"(, "TargetSleepingTile": 3)"));
    scene.states.ChangedCells->Add({0, 0});
    scene.states.AwakeSleepingTile->SetValue(C{0, 0});
    command.Execute(Board({{0, 0, "sa"}, {0, 1, "a"}}));
    EXPECT_FALSE(scene.states.AwakeSleepingTile->Value().has_value());
    EXPECT_EQ(scene.states.SleepingTileAddition->Value(), 1);
}

// One warning, naming the level and the drop, for a solve that spends the budget of
// the configuration; none for one that does not.
TEST(CalculateFieldChangesCommand, WarnsOnceWhenTheSearchSpendsItsCallBudget) {
    FieldModel board;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) board.Add({x, y}, CellModel(0, 0, false, false, false, 0, 0, 0, ChipText::FromUtf8("a"), false));
    for (const int budget : {5, 1000000}) {
        Scene scene;
        auto configuration = std::make_shared<GameConfiguration>();
        configuration->MergeSearchCallBudget = budget;
        auto level = std::make_shared<const LevelConfiguration>(
            Json::parse(R"({"Id": "t", "MaxBlockSize": 100, "TargetScore": 100})").get<LevelConfiguration>());
        CalculateFieldChangesCommand command(level, configuration, scene.states, scene.counters);
        scene.states.ChangedCells->Add({1, 1});
        Engine::ScopedLogCapture log;
        ASSERT_TRUE(command.Execute(board)) << budget;
        EXPECT_TRUE(scene.states.WasMerging->Value()) << budget;
        EXPECT_EQ(command.LastSearchStats().BudgetReached, budget == 5) << budget;
        EXPECT_EQ(log->Count(Engine::LogLevel::Warning), budget == 5 ? 1u : 0u) << budget;
        if (budget == 5) {
            EXPECT_TRUE(log->Contains("Level t:"));
            EXPECT_TRUE(log->Contains("drop at (1, 1)"));
            EXPECT_TRUE(log->Contains("budget of 5 calls"));
        }
    }
}

TEST(CalculateFieldChangesCommand, NeedsEveryDependency) {
    Scene scene;
    scene.states.WasMerging.reset();
    EXPECT_THROW(scene.Command(), Engine::ArgumentNullError);
}

TEST(TryRemoveBlocksCommand, OnePassInBoardOrderWithoutHittingNeighbours) {
    auto changed = std::make_shared<ChangedCellsState>();
    changed->Add({0, 1});
    TryRemoveBlocksCommand command(Level(), changed);
    FieldModel board = Board({{0, 0, "bbb"}, {0, 1, "caaa"}, {1, 0, "s", 2}});
    const auto removed = command.Execute(board);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, (std::vector<FieldChanges::BlockRemove>{{{0, 0}, 3}, {{0, 1}, 3}}));
    EXPECT_EQ(ChipsAt(board, 0, 1), "c");
    EXPECT_EQ(ChipsAt(board, 1, 0), "s");
    EXPECT_EQ(board.FieldCells().At({1, 0}).WoodPlanks, 2);
    EXPECT_EQ(changed->Value().ToVector(), (std::vector<C>{{0, 1}, {0, 0}}));
    EXPECT_FALSE(command.Execute(board).has_value());
}

} // namespace
} // namespace Client::Runtime::Testing
