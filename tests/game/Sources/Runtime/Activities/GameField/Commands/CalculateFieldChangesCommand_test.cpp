/*
 * Solves small boards and checks both the returned result and what the solve writes into the
 * turn's shared states. The changed cells are input and output at once: the drop goes in, and the
 * cells the solve looks at or touches are added. The additions for score, planks and the rest are
 * replaced at each solve, not summed. The asynchronous tests run the same search on a worker pool,
 * where the states are written only when the main thread's dispatcher drains, and not at all if
 * the solve was cancelled or its command is gone. Block removal is also tested alone, as a single
 * pass.
 */
#include "game/Sources/Runtime/Activities/GameField/Commands/CalculateFieldChangesCommand.h"

#include <future>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Commands/TryRemoveBlocksCommand.h"
#include "packages/behaviortree/Core/State/Property/IntStateProperty.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/SolverBoards.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/WorkerWaits.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "bench/support/SolverFixtures.h"

namespace Client::Runtime::Testing {
namespace {

using C = FieldCoordinates;
using Json = nlohmann::ordered_json;

// The extra text is pasted in just before the closing brace, so it has to begin with a comma, as
// in the sleeping tile cases. A MaxBlockSize of 3 means that three equal chips are enough for a
// removal.
std::shared_ptr<const LevelConfiguration> Level(const char* extra = "") {
    const std::string text = std::string(R"({"Id": "t", "MaxBlockSize": 3, "TargetScore": 100, "TargetWoodPlanks": 1)") + extra + "}";
    return std::make_shared<const LevelConfiguration>(Json::parse(text).get<LevelConfiguration>());
}

// Owns the states and counters that a command works on, so a test can fill them before a solve and
// read them after it. Each test, or each side of a comparison, uses its own Scene to keep the
// results apart.
struct Scene {
    CalculateFieldChangesCommand::States states{
        std::make_shared<ChangedCellsState>(),        std::make_shared<AwakeSleepingTileState>(),
        std::make_shared<WasMergingOnGameFieldState>(), std::make_shared<CalculatedScoreAdditionState>(),
        std::make_shared<CalculatedWoodAdditionState>(), std::make_shared<GoldenCoinsAdditionState>(),
        std::make_shared<GemsAdditionState>(),        std::make_shared<HeartGemsAdditionState>(),
        std::make_shared<StarGemsAdditionState>(),    std::make_shared<CalculatedEggsAdditionState>(),
        std::make_shared<CalculatedEggsBrownAdditionState>(), std::make_shared<CalculatedSleepingTileAdditionState>()};
    std::shared_ptr<BehaviorTree::IntStateProperty> score = std::make_shared<BehaviorTree::IntStateProperty>(0);
    // The nine counters share one property that starts at 0, so a level begins with nothing
    // collected. The property has to be declared above them, as members are initialised in order
    // of declaration.
    CalculateFieldChangesCommand::LevelCounters counters{score, score, score, score, score, score, score, score, score};

    CalculateFieldChangesCommand Command(std::shared_ptr<const LevelConfiguration> level = Level()) {
        return CalculateFieldChangesCommand(std::move(level), Configuration(), states, counters);
    }
    // The shared pointer lets a test destroy the command while its solve is still under way. With
    // null workers, ExecuteAsync solves within the call.
    std::shared_ptr<CalculateFieldChangesCommand> Shared(std::shared_ptr<Engine::WorkerPool> workers,
                                                         std::shared_ptr<const LevelConfiguration> level = Level()) {
        return std::make_shared<CalculateFieldChangesCommand>(std::move(level), Configuration(), states, counters, std::move(workers));
    }
    static std::shared_ptr<GameConfiguration> Configuration() {
        auto configuration = std::make_shared<GameConfiguration>();
        // Makes the score easy to follow: three removed chips give 30.
        configuration->ScorePerChip = 10;
        return configuration;
    }

    // Every state the command writes, as text.
    std::string Written() const {
        // The cells are listed in their stored order, so two texts match only if the cells were
        // also added in the same order.
        std::string text;
        for (const auto& c : states.ChangedCells->Value()) text.append(c.ToString()).append(" ");
        const auto awake = states.AwakeSleepingTile->Value();
        text.append("| awake ").append(awake ? awake->ToString() : std::string("none"));
        text.append(" merging ").append(states.WasMerging->Value() ? "1" : "0");
        for (const int v : {states.ScoreAddition->Value(), states.WoodAddition->Value(), states.GoldenCoinsAddition->Value(),
                            states.GemsAddition->Value(), states.HeartGemsAddition->Value(), states.StarGemsAddition->Value(),
                            states.EggsAddition->Value(), states.EggsBrownAddition->Value(), states.SleepingTileAddition->Value()})
            text.append(" ").append(std::to_string(v));
        return text;
    }
};

TEST(CalculateFieldChangesCommand, WritesTheTurnStatesInOrder) {
    Scene scene;
    auto command = scene.Command();
    // (1, 0) holds planks next to the drop's removal; (3, 0) and (3, 1) can merge.
    const FieldModel board = Board({{0, 0, "baa"}, {0, 1, "a"}, {1, 0, "", 1}, {3, 0, "c"}, {3, 1, "c"}});
    scene.states.ChangedCells->Add({0, 1});
    // A value left from an earlier turn; the solve must replace it with 0, as no gems are
    // collected here.
    scene.states.GemsAddition->SetValue(5);
    int changedWhenMerging = -1;
    // Notes how many changed cells there were at the moment the merging flag changed, which shows
    // that the cells are filled in before the flag is raised.
    auto watch = scene.states.WasMerging->Changed.Connect(
        [&] { changedWhenMerging = static_cast<int>(scene.states.ChangedCells->Value().Count()); });

    const auto result = command.Execute(board);
    ASSERT_TRUE(result);
    // The first solve that can merge looks at the whole board first.
    EXPECT_EQ(changedWhenMerging, 6);
    EXPECT_TRUE(scene.states.WasMerging->Value());
    const auto changed = scene.states.ChangedCells->Value().ToVector();
    // The drop (0, 1) comes first, then the five cells of the board in board order, which makes 1
    // + 5 = 6. The drop therefore appears twice: the look at the whole board does not skip cells
    // already listed, whereas the cells touched later are not added again.
    EXPECT_EQ(std::vector<C>(changed.begin(), changed.begin() + 6), (std::vector<C>{{0, 1}, {0, 0}, {0, 1}, {1, 0}, {3, 0}, {3, 1}}));
    EXPECT_EQ(changed.size(), 6u); // every touched cell was there already
    // Two a chips from (0, 0) and one from (0, 1) form the block that is removed: 3 x 10 = 30. The
    // two c chips can merge but fall short of 3. The removal next to (1, 0) takes its single
    // plank.
    EXPECT_EQ(scene.states.ScoreAddition->Value(), 30);
    EXPECT_EQ(scene.states.WoodAddition->Value(), 1);
    EXPECT_EQ(scene.states.GemsAddition->Value(), 0);
    EXPECT_EQ(ChipsAt(result->FinalFieldModel(), 0, 0), "b");

    // Later solves keep to the changed cells.
    scene.states.ChangedCells->Clear();
    // The a chips at (0, 0) and (0, 1) could merge as well, but neither cell is listed, and the
    // look at the whole board belongs to the first merge only. So only (3, 0) is added, and two c
    // chips score nothing.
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
    // Marks the tile s in this cell as awake. Once the tile is collected the mark must be cleared,
    // or it would go on pointing at a tile that has left the board.
    scene.states.AwakeSleepingTile->SetValue(C{0, 0});
    command.Execute(Board({{0, 0, "sa"}, {0, 1, "a"}}));
    EXPECT_FALSE(scene.states.AwakeSleepingTile->Value().has_value());
    EXPECT_EQ(scene.states.SleepingTileAddition->Value(), 1);
}

// One warning, naming the level and the drop, for a solve that spends the budget of
// the configuration; none for one that does not.
TEST(CalculateFieldChangesCommand, WarnsOnceWhenTheSearchSpendsItsCallBudget) {
    // Nine neighbouring cells of one colour give the search many orders of merging, far more than
    // 5 calls can cover. The MaxBlockSize of 100 below is out of reach for nine chips, so no
    // removal cuts the search short.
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
        // Must exist before Execute, which writes the warning during the solve.
        Engine::ScopedLogCapture log;
        // Running out of calls is not a failure: a result still comes back and merging is still
        // reported.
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

// One missing state is enough, and the error comes on construction, before a solve could write
// some states and then stop at the missing one.
TEST(CalculateFieldChangesCommand, NeedsEveryDependency) {
    Scene scene;
    scene.states.WasMerging.reset();
    EXPECT_THROW(scene.Command(), Engine::ArgumentNullError);
}

// The asynchronous path: the same inputs give the same states and result as Execute, written
// only when the main thread's dispatcher drains after the search; two solves in a row carry the
// first-merge rule the same way.
struct AsyncCase {
    const char* name;
    // Extra JSON for Level, which is why it starts with a comma when it is not empty.
    const char* level;
    std::vector<C> changed;
    std::optional<C> awake;
    std::vector<FieldModel> boards; // solved one after the other
};

TEST(CalculateFieldChangesCommandAsync, WritesExactlyWhatTheSynchronousSolveWrites) {
    const AsyncCase cases[] = {
        {"first merge, planks, then the changed cells only", "",
         {{0, 1}},
         std::nullopt,
         {Board({{0, 0, "baa"}, {0, 1, "a"}, {1, 0, "", 1}, {3, 0, "c"}, {3, 1, "c"}}),
          Board({{0, 0, "a"}, {0, 1, "a"}, {1, 0, ""}, {3, 0, "c"}, {3, 1, "c"}})}},
        {"awake sleeping tile collected", R"(, "TargetSleepingTile": 3)", {{0, 0}}, C{0, 0}, {Board({{0, 0, "sa"}, {0, 1, "a"}})}},
        {"nothing to merge", "", {{0, 0}}, std::nullopt, {Board({{0, 0, "a"}, {0, 1, "b"}})}},
    };
    for (const AsyncCase& c : cases) {
        // Makes this thread the one whose Drain applies the results. Being declared first, it is
        // also destroyed last, after the pool and the commands that post to it.
        Engine::ScopedMainThreadDispatcher dispatcher;
        auto pool = std::make_shared<Engine::WorkerPool>(1);
        Scene sync, async;
        auto direct = sync.Command(Level(c.level));
        auto command = async.Shared(pool, Level(c.level));
        ASSERT_TRUE(command->SolvesOnWorkers());
        // The states are filled once, before the first board. Later boards go on from what the
        // previous solve left, so a difference in either the cells or the first-merge rule would
        // carry over and show.
        for (Scene* scene : {&sync, &async}) {
            for (const C& cell : c.changed) scene->states.ChangedCells->Add(cell);
            scene->states.AwakeSleepingTile->SetValue(c.awake);
        }
        for (std::size_t i = 0; i < c.boards.size(); ++i) {
            const std::string what = std::string(c.name) + " #" + std::to_string(i);
            const auto expected = direct.Execute(c.boards[i]);
            const std::string before = async.Written();
            auto task = command->ExecuteAsync(c.boards[i], Engine::CancellationToken::None());
            // After this the search is done, yet the task is still open and the states unchanged:
            // the worker only computes, and the writing waits for the drain.
            WaitForWorkers(*pool);
            EXPECT_FALSE(task.IsCompleted()) << what; // the main thread applies it
            EXPECT_EQ(async.Written(), before) << what;
            Engine::MainThreadDispatcher::Current().Drain();
            ASSERT_TRUE(task.IsCompletedSuccessfully()) << what;
            EXPECT_EQ(async.Written(), sync.Written()) << what;
            // A solve may end without a result, so the two sides must first agree on whether there
            // is one before the values are compared.
            ASSERT_EQ(static_cast<bool>(task.Result()), static_cast<bool>(expected)) << what;
            if (expected) {
                EXPECT_EQ(*task.Result(), *expected) << what;
            }
            // Equal call counts show that both paths ran the same search, not just that they
            // reached the same end.
            EXPECT_EQ(command->LastSearchStats().Calls, direct.LastSearchStats().Calls) << what;
        }
    }
}

// A result whose token was cancelled, or whose command is gone, by the time it reaches the main
// thread is dropped: nothing is written, the task ends cancelled, and the next solve is what a
// fresh command would solve (the first-merge rule still applies).
TEST(CalculateFieldChangesCommandAsync, ADroppedResultWritesNothing) {
    // The three points at which a solve can lose its purpose: before the search starts, between
    // the search and the drain, and when the command itself goes away.
    enum class Drop { CancelledWhileWaiting, CancelledAfterTheSearch, CommandDestroyed };
    const struct {
        const char* name;
        Drop drop;
    } cases[] = {{"cancelled while waiting for the worker", Drop::CancelledWhileWaiting},
                 {"cancelled after the search", Drop::CancelledAfterTheSearch},
                 {"command destroyed", Drop::CommandDestroyed}};
    const FieldModel board = Board({{0, 0, "baa"}, {0, 1, "a"}, {1, 0, "", 1}, {3, 0, "c"}, {3, 1, "c"}});
    for (const auto& [how, drop] : cases) {
        Engine::ScopedMainThreadDispatcher dispatcher;
        auto pool = std::make_shared<Engine::WorkerPool>(1);
        WorkerGate gate;
        // Keeps the only worker busy, so the solve queued below cannot start until the gate opens.
        // That makes a cancellation before the search certain rather than a matter of timing.
        gate.Close(*pool);
        Scene scene;
        scene.states.ChangedCells->Add({0, 1});
        const std::string before = scene.Written();
        auto command = scene.Shared(pool);
        Engine::CancellationTokenSource source;
        auto task = command->ExecuteAsync(board, source.Token());
        if (drop == Drop::CancelledWhileWaiting) source.Cancel();
        gate.Open();
        WaitForWorkers(*pool);
        // The search has finished, but its result still waits in the dispatcher; the token has to
        // be looked at again when the result is applied.
        if (drop == Drop::CancelledAfterTheSearch) source.Cancel();
        // Gives up the test's only reference. The waiting result must cope with the command being
        // gone instead of writing to the states.
        if (drop == Drop::CommandDestroyed) command.reset();
        Engine::MainThreadDispatcher::Current().Drain();
        EXPECT_TRUE(task.IsCanceled()) << how;
        EXPECT_EQ(scene.Written(), before) << how;
        // A destroyed command has no statistics to read and cannot solve again.
        if (!command) continue;
        EXPECT_EQ(command->LastSearchStats().Calls, 0) << how;
        Scene fresh;
        fresh.states.ChangedCells->Add({0, 1});
        auto direct = fresh.Command();
        direct.Execute(board);
        // If the dropped solve had used up the first-merge rule, this one would skip the look at
        // the whole board and its changed cells would differ from the fresh ones.
        command->Execute(board);
        EXPECT_EQ(scene.Written(), fresh.Written()) << how;
    }
}

// A search that would run for hours stops once its token is cancelled, and the worker's
// searcher then solves the next position as a fresh solver does.
TEST(CalculateFieldChangesCommandAsync, ACancelledSearchStopsAndLeavesTheSearcherSound) {
    auto pool = std::make_shared<Engine::WorkerPool>(1);
    FieldChangesSolveWorker worker(pool);
    const SolverFixtures::Fixture endless = SolverFixtures::OneColour(36);
    FieldChangesSolverSettings settings = endless.settings;
    // About 10^15 calls, so the budget cannot end the search within the test and only the
    // cancellation can.
    settings.CallBudget = std::int64_t{1} << 50;
    const SolverFixtures::Position& p = endless.positions.front();
    Engine::CancellationTokenSource source;
    auto started = std::make_shared<std::promise<void>>();
    std::future<void> running = started->get_future();
    // On a single worker, jobs run in the order they were queued. Once this one has signalled, the
    // solve is next in line or already running, so the cancel does not come while it waits behind
    // other work. The lambda shares ownership of the promise and keeps it alive until the job is
    // done.
    pool->Run([started] { started->set_value(); }).Forget();
    auto task = worker.Solve({p.board, settings, {}, {p.changed, std::nullopt, p.firstMerge}}, source.Token());
    running.wait(); // the search starts right after this job
    source.Cancel();
    WaitFor(task);
    EXPECT_TRUE(task.IsCanceled());

    const FieldModel board = Board({{0, 0, "baa"}, {0, 1, "a"}, {1, 0, "", 1}, {3, 0, "c"}, {3, 1, "c"}});
    const FieldChangesTurn turn{{{0, 1}}, std::nullopt, true};
    // The direct Solve updates the turn it is given, so it gets a copy. The worker returns its
    // updated turn with the result, and the two are compared below.
    FieldChangesTurn freshTurn = turn;
    FieldChangesSolver fresh;
    const FieldChangesOutcome expected = fresh.Solve(board, Settings(), {}, freshTurn);
    // Uses the same worker as the cancelled search, so any state left behind in its searcher would
    // show up in the result, the cells or the call count.
    auto next = worker.Solve({board, Settings(), {}, turn}, Engine::CancellationToken::None());
    WaitFor(next);
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    ASSERT_TRUE(next.Result().Outcome.Result && expected.Result);
    EXPECT_EQ(*next.Result().Outcome.Result, *expected.Result);
    EXPECT_EQ(next.Result().Turn.ChangedCells, freshTurn.ChangedCells);
    EXPECT_EQ(next.Result().Outcome.Stats.Calls, expected.Stats.Calls);
}

// With a null pool the solve runs inside ExecuteAsync, so no dispatcher is set up here and the
// states are already written when the call returns. The three a chips score 3 x 10 = 30.
TEST(CalculateFieldChangesCommandAsync, WithoutWorkersTheResultIsThereAtOnce) {
    Scene scene;
    scene.states.ChangedCells->Add({0, 1});
    auto command = scene.Shared(nullptr);
    EXPECT_FALSE(command->SolvesOnWorkers());
    auto task = command->ExecuteAsync(Board({{0, 0, "aa"}, {0, 1, "a"}}), Engine::CancellationToken::None());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(scene.states.WasMerging->Value());
    EXPECT_EQ(scene.states.ScoreAddition->Value(), 30);
}

TEST(TryRemoveBlocksCommand, OnePassInBoardOrderWithoutHittingNeighbours) {
    auto changed = std::make_shared<ChangedCellsState>();
    changed->Add({0, 1});
    TryRemoveBlocksCommand command(Level(), changed);
    FieldModel board = Board({{0, 0, "bbb"}, {0, 1, "caaa"}, {1, 0, "s", 2}});
    // The board is changed in place, and the removals are listed in board order: (0, 0) comes
    // first even though only (0, 1) was marked as changed.
    const auto removed = command.Execute(board);
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, (std::vector<FieldChanges::BlockRemove>{{{0, 0}, 3}, {{0, 1}, 3}}));
    EXPECT_EQ(ChipsAt(board, 0, 1), "c");
    EXPECT_EQ(ChipsAt(board, 1, 0), "s");
    // The sleeping tile and both planks next to the removed blocks stay as they were, unlike in a
    // full solve, where a removal takes a plank from its neighbour.
    EXPECT_EQ(board.FieldCells().At({1, 0}).WoodPlanks, 2);
    // (0, 0) is added after the cell already there, and (0, 1) is not listed a second time.
    EXPECT_EQ(changed->Value().ToVector(), (std::vector<C>{{0, 1}, {0, 0}}));
    // No block of three is left, which is reported as an empty optional rather than an empty list.
    EXPECT_FALSE(command.Execute(board).has_value());
}

} // namespace
} // namespace Client::Runtime::Testing
