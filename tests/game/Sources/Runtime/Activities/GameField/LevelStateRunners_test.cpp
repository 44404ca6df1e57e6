/*
 * Checks that runner components start their behavior tree when the state they listen to is
 * written. The rows of one table differ in runner and state type, so a template hides both behind
 * a function that takes a plain int, and a single loop drives them all. For each row the loop
 * wires a runner to a counting tree, writes values, steps the driver and compares the run counter.
 * It then repeats a write with the runner disabled and enabled again.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelStateRunners.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::Engine::Testing::FuncTree;

struct RunnerCase {
    std::string name;
    // Adds the runner to the object, links its state and returns a write to that state.
    std::function<std::function<void(int)>(Engine::GameObject&, BehaviorTree::Engine::PlainTreeRunner*&)> add;
    // Written in order to one state, so a repeated pair such as {5, true}, {5, true} checks that
    // an equal value starts the tree again.
    std::vector<std::pair<int, bool>> writes; // value written, tree started by it
};

template <typename TRunner, typename TState>
RunnerCase Case(std::string name, std::shared_ptr<TState> state, std::vector<std::pair<int, bool>> writes) {
    return {std::move(name),
            [state](Engine::GameObject& object, BehaviorTree::Engine::PlainTreeRunner*& runner) {
                auto& added = object.AddComponent<TRunner>();
                added.m_state = state;
                runner = &added;
                // Holds its own share of the state, so the test can keep writing after the wiring
                // call has returned.
                return std::function<void(int)>([state](int value) {
                    using T = decltype(state->Value());
                    // For a bool state 0 becomes false and 1 becomes true, which lets every row
                    // use int pairs.
                    state->SetValue(static_cast<T>(value));
                });
            },
            std::move(writes)};
}

// Each runner on its own object with a counting tree; the trees finish in the tick they start.
struct LevelStateRunnersTest : Engine::Testing::EngineTest {
    // Shared by all rows and not reset between them, so checks compare differences, not totals.
    int runs = 0;

    BehaviorTree::Engine::PlainTreeRunner& Link(Engine::GameObject& object, BehaviorTree::Engine::PlainTreeRunner& runner) {
        auto& tree = object.AddComponent<FuncTree>();
        tree.build = [this] { return BehaviorTree::NodePtr(std::make_shared<BehaviorTree::ActionNode>([this] { ++runs; })); };
        auto& instruction = object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
        return runner;
    }
};

std::shared_ptr<const OverrideLevelConfiguration> ScoreTarget(int target) {
    OverrideLevelConfiguration::Values v;
    v.TargetScore = target;
    return std::make_shared<const OverrideLevelConfiguration>(v);
}

TEST_F(LevelStateRunnersTest, EachRunnerStartsItsTreeOnItsChanges) {
    const std::vector<RunnerCase> cases = {
        Case<LevelScoreChangedRunner>("score", std::make_shared<LevelScoreState>(ScoreTarget(100)), {{5, true}, {5, true}}),
        Case<LevelMovesChangedRunner>("moves, also an equal write", std::make_shared<LevelMovesState>(), {{1, true}, {1, true}}),
        Case<BRCChangedRunner>("banks refresh count", std::make_shared<BanksRefreshCountState>(), {{2, true}}),
        Case<PlayOnChangedRunner>("play-on only when true", std::make_shared<PlayOnUsedState>(), {{0, false}, {1, true}, {0, false}}),
        Case<ReviveChangedRunner>("revive on every write", std::make_shared<ReviveUsedState>(), {{0, true}, {1, true}}),
    };
    for (const RunnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& object = Engine::GameObject::Create(c.name);
        // Stays inactive until the state, tree and run instruction are linked, so the runner is
        // not enabled half wired.
        object.SetActive(false);
        BehaviorTree::Engine::PlainTreeRunner* runner = nullptr;
        const auto write = c.add(object, runner);
        Link(object, *runner);
        object.SetActive(true);
        for (const auto& [value, starts] : c.writes) {
            const int before = runs;
            write(value);
            driver.Step();
            EXPECT_EQ(runs - before, starts ? 1 : 0) << "after writing " << value;
        }
        runner->SetEnabled(false);
        // Baseline for both checks below: exactly one more run at the end means the write made
        // while disabled was not replayed. The value is 1 because the play-on runner ignores 0.
        const int before = runs;
        write(1);
        driver.Step();
        EXPECT_EQ(runs, before) << "a disabled runner hears nothing";
        runner->SetEnabled(true);
        write(1);
        driver.Step();
        EXPECT_EQ(runs, before + 1) << "enabled again, it listens again";
        Engine::Object::Destroy(&object);
        driver.Step();
    }
}

} // namespace
} // namespace Client::Runtime
