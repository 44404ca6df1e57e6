#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/WorkerWaits.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The turn with its search on a one-thread pool. The gate keeps that thread busy, so a search
// given to it waits (a solve that takes as many frames as the test likes) until the gate opens.
struct AsyncTurnTest : TurnTest {
    std::shared_ptr<Engine::WorkerPool> pool = std::make_shared<Engine::WorkerPool>(1);
    WorkerGate gate;

    AsyncTurnTest() { solveWorkers = pool; }

    // "aa" dropped next to "a" removes the three a's; "bb" next to "b" the b's.
    static std::shared_ptr<LevelConfiguration> MergingLevel() {
        return Level({"pos:0.0;stack:a", "pos:1.0", "pos:3.0", "pos:4.0;stack:b"});
    }

    // Frames until the turn's search has been given to the pool (at most a few).
    void UntilSolving() {
        for (int i = 0; i < 10 && !play->Solving->Value(); ++i) Frame();
        ASSERT_TRUE(play->Solving->Value());
    }
    // Lets the searches given behind the gate end, then frames until the turn is idle.
    void FinishSolves(WorkerGate& gate) {
        gate.Open();
        WaitForWorkers(*pool);
        Settle();
    }

    // Every cell's chips (bottom first), the moves and the score.
    std::string Outcome() const {
        FieldModel model;
        model.FillFromFieldView(*board.fieldView);
        std::string text;
        for (const auto& [c, cell] : model.FieldCells()) text.append(c.ToString()).append(":").append(ChipText::ToUtf8(cell.Chips)).append(" ");
        text.append("moves ").append(std::to_string(play->Moves->Value()));
        text.append(" score ").append(std::to_string(play->States.Score->Value()));
        return text;
    }
    float SlotDistance(int slot) const {
        const Engine::Vector3 p = play->Slots[static_cast<std::size_t>(slot)]->GetTransform().LocalPosition();
        return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    }
};

// While the search runs the frames go on: a refused second drop slides back into its slot over
// many frames, the board stays as the drop left it and nothing is played; the result is applied
// once the search is done, a drop is taken again, and both turns end where the synchronous
// solve ends them.
TEST_F(AsyncTurnTest, FramesGoOnWhileTheSearchRunsAndTheTurnsEndAsSynchronousOnes) {
    solveWorkers = nullptr;
    Start(MergingLevel(), MakeHand({"aa", "bb", "c"}));
    ASSERT_TRUE(drag->Drop(0, {1, 0}));
    Settle();
    ASSERT_TRUE(drag->Drop(1, {3, 0}));
    Settle();
    const std::string synchronous = Outcome();
    EXPECT_EQ(play->TurnTree->Stats().Solves, 2);

    NewBoard();
    solveWorkers = pool;
    Start(MergingLevel(), MakeHand({"aa", "bb", "c"}));
    gate.Close(*pool);
    ASSERT_TRUE(drag->Drop(0, {1, 0}));
    UntilSolving();

    ASSERT_TRUE(drag->PickUp(1));
    drag->MoveOver(FieldCoordinates{3, 0});
    drag->Release();
    std::vector<float> distances;
    for (int i = 0; i < 120; ++i) {
        Frame();
        distances.push_back(SlotDistance(1));
    }
    EXPECT_TRUE(play->Solving->Value());
    EXPECT_GT(distances.front(), 0.0f);
    EXPECT_LT(distances[distances.size() / 8], distances.front()); // the slide advances frame by frame
    EXPECT_EQ(distances.back(), 0.0f);
    EXPECT_EQ(CellChips({3, 0}), 0);
    EXPECT_EQ(SlotChips(1), 2);
    EXPECT_EQ(play->Moves->Value(), 1);
    EXPECT_EQ(play->Drops->Value().Count(), 1);
    EXPECT_EQ(CellChips({1, 0}), 2);
    EXPECT_EQ(CellChips({0, 0}), 1);
    EXPECT_EQ(play->Result->Value(), nullptr);
    EXPECT_FALSE(play->States.InProgress->Value());
    EXPECT_EQ(play->States.ScoreAddition->Value(), 0);
    EXPECT_EQ(play->TurnTree->Stats().Solves, 0);

    FinishSolves(gate);
    EXPECT_FALSE(play->Solving->Value());
    EXPECT_EQ(play->TurnTree->Stats().Solves, 1);
    EXPECT_EQ(CellChips({0, 0}) + CellChips({1, 0}), 0);
    WorkerGate second;
    second.Close(*pool);
    ASSERT_TRUE(drag->Drop(1, {3, 0}));
    UntilSolving();
    FinishSolves(second);
    EXPECT_EQ(play->TurnTree->Stats().Solves, 2);
    EXPECT_EQ(Outcome(), synchronous);
    EXPECT_EQ(play->TurnTree->Stats().MostRunning, 1);
}

// A turn restarted while its search runs (here by a merge check, as a cell unlock makes one)
// drops that search's result; the new turn solves from the views and every queued cell.
TEST_F(AsyncTurnTest, ATurnRestartedMidSearchAppliesOnlyTheNewSearch) {
    Start(Level({"pos:0.0;stack:a", "pos:1.0", "pos:3.0;stack:bb", "pos:4.0;stack:b"}), MakeHand({"aa", "c", "c"}));
    gate.Close(*pool);
    ASSERT_TRUE(drag->Drop(0, {1, 0}));
    UntilSolving();
    play->Drops->Add({3, 0});
    play->MergeCheckRequested->SetValue(true);
    Frame();
    EXPECT_TRUE(play->Solving->Value());
    FinishSolves(gate);
    EXPECT_EQ(play->TurnTree->Stats().Solves, 1);
    for (const FieldCoordinates cell : {FieldCoordinates{0, 0}, {1, 0}, {3, 0}, {4, 0}}) EXPECT_EQ(CellChips(cell), 0) << cell.ToString();
    EXPECT_EQ(play->Drops->Value().Count(), 0);
}

// Leaving the level (its scene unloads, as on a pause to the lobby or a restart) while the
// search runs cancels it through the scene's token: the result is dropped, nothing is written
// to the turn's states, nothing is logged as an error.
TEST_F(AsyncTurnTest, ALevelLeftMidSearchDropsTheResult) {
    Start(MergingLevel(), MakeHand({"aa", "bb", "c"}));
    gate.Close(*pool);
    ASSERT_TRUE(drag->Drop(0, {1, 0}));
    UntilSolving();
    const std::shared_ptr<CalculateFieldChangesCommand> solver = play->Solver;
    runtime.Scenes().UnloadSceneAsync(scene);
    driver.Step(1, std::chrono::milliseconds(10));
    ASSERT_FALSE(board.root);
    gate.Open();
    WaitForWorkers(*pool);
    driver.Step(3, std::chrono::milliseconds(10));
    EXPECT_EQ(solver->LastSearchStats().Calls, 0);
    EXPECT_EQ(play->Result->Value(), nullptr);
    EXPECT_FALSE(play->WasMerging->Value());
    EXPECT_EQ(play->States.ScoreAddition->Value(), 0);
    EXPECT_EQ(play->ChangedCells->Value().ToVector(), (std::vector<FieldCoordinates>{{1, 0}}));
    EXPECT_FALSE(play->Solving->Value());
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace Client::Runtime::Testing
