/*
 * Checks that each write of the current-activity state starts the runner's behaviour tree, and in
 * which situations it does not. The fixture builds a small scene in which a runner points at a
 * counting tree, and Write sets the state through the application context, so the tests judge the
 * runner by the tree's start count. Load comes first in the tests, since the handles are empty
 * until the scene is built. The cases cover inactive objects, a destroyed runner and a runner
 * without a tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Sources/Runtime/Activities/ActivityDispatcher/ChangeCurrentActivityRunner.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherTest.h"

namespace Client::Runtime::Testing {
namespace {

// A tree that counts its starts and ends in the same tick.
class CountingTree final : public BTE::ComponentBehaviorTree<> {
public:
    int starts = 0;

protected:
    BehaviorTree::NodePtr Build() override {
        return std::make_shared<BehaviorTree::ActionNode>([this] { ++starts; });
    }
};

// A scene "Runners" with a runner on `Runner` whose tree sits on the child `Tree`; the
// runner's object starts inactive when asked.
struct ChangeCurrentActivityRunnerTest : ActivityDispatcherTest {
    Engine::Ref<CountingTree> tree;
    Engine::Ref<ChangeCurrentActivityRunner> runner;
    Engine::Ref<Engine::GameObject> treeObject;

    // Both flags are read while the scene is being built, so a test has to set them before it
    // calls Load.
    bool runnerInactive = false;
    bool treeElsewhere = false;

    // Opens one more copy of the scene; the handles name the newest copy's parts.
    void Load() {
        // A second Load finds the name registered already and opens another copy through the same
        // builder.
        if (!scenes.Registry().Contains("Runners")) scenes.Registry().Register("Runners", [this](Engine::SceneBuildContext& context) {
            Engine::GameObject& runnerObject = context.CreateGameObject("Runner");
            Engine::GameObject& child = treeElsewhere ? context.CreateGameObject("Tree")
                                                      : context.CreateGameObject("Tree", &runnerObject.GetTransform());
            tree = Engine::Ref<CountingTree>(&child.AddComponent<CountingTree>());
            auto& instruction = child.AddComponent<BTE::BehaviorTreeYieldInstruction>();
            auto& made = runnerObject.AddComponent<ChangeCurrentActivityRunner>();
            made.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(tree.Get());
            made.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
            runner = Engine::Ref<ChangeCurrentActivityRunner>(&made);
            treeObject = Engine::Ref<Engine::GameObject>(&child);
            if (runnerInactive) runnerObject.SetActive(false);
        });
        scenes.LoadSceneAsync("Runners", Engine::LoadSceneMode::Additive);
        driver.Step(2);
        // A failed assertion here leaves only Load; the calling test goes on.
        ASSERT_TRUE(tree);
    }
    void Write(std::optional<std::string> name) { App<CurrentActivityState>()->SetValue(std::move(name)); }
};

TEST_F(ChangeCurrentActivityRunnerTest, StartsItsTreeOnEveryWriteWhileTheTreeObjectIsActive) {
    Load();
    EXPECT_EQ(tree->starts, 0) << "nothing before a write";
    Write("Lobby");
    Write("Lobby");
    Write(std::nullopt);
    EXPECT_EQ(tree->starts, 3) << "equal values and an absent one count too";

    treeObject->SetActive(false);
    Write("GameField");
    EXPECT_EQ(tree->starts, 3) << "not while the tree's object is inactive";
    treeObject->SetActive(true);
    Write("GameField");
    // Four, not five: the write made while the object was inactive is not made up for later.
    EXPECT_EQ(tree->starts, 4);
}

TEST_F(ChangeCurrentActivityRunnerTest, ListensFromInjectionEvenOnAnInactiveObject) {
    runnerInactive = true;
    // The tree has to be a root object here. As a child of the inactive runner object it would be
    // inactive as well, and the write would start nothing.
    treeElsewhere = true;
    Load();
    Write("Lobby");
    EXPECT_EQ(tree->starts, 1) << "the runner's object is inactive, its tree's is not";
}

TEST_F(ChangeCurrentActivityRunnerTest, StopsListeningWhenDestroyedAndSkipsAMissingTree) {
    Load();
    auto firstTree = tree;
    // No frame is stepped between the destruction and the write, so the runner has to stop
    // listening at once.
    Engine::DestroyImmediate(runner);
    Write("Lobby");
    EXPECT_EQ(firstTree->starts, 0);

    Load();
    // the second scene's runner, without a tree: the write goes on
    runner->m_tree = {};
    // A missing tree costs a log line, not an exception, and the state still takes the new name.
    EXPECT_NO_THROW(Write("GameField"));
    EXPECT_TRUE(log->Contains("has no tree to start"));
    EXPECT_EQ(App<CurrentActivityState>()->Value(), std::optional<std::string>("GameField"));
}

} // namespace
} // namespace Client::Runtime::Testing
