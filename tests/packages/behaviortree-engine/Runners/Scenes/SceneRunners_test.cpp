/*
 * Drives scene loads, unloads and active-scene changes and checks which scene each kind of runner
 * hands to its tree. A scene event makes the runner keep the reported scene in its target and ask
 * the linked yield instruction for a run, and the recording tree notes the scene's name when that
 * run starts. The fixture links runner, instruction and tree on one object before any event, and
 * the tests step the driver after a load or unload before reading the records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Runners/Scenes/SceneRunners.h"
#include "packages/behaviortree/Core/Nodes/Node.h"
#include "tests/packages/behaviortree-engine/Extensions/Scenes/SceneNodeTest.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::LoadSceneMode;

// Records the name of the target scene at each start; keeps running when told to.
class RecordingTree final : public ComponentBehaviorTree<SceneTarget> {
public:
    std::vector<std::string> started;
    bool keepRunning = false;

protected:
    NodePtr Build(SceneTarget target) override {
        struct Recorder final : Node {
            // A raw back pointer: the node can only be started or ticked while the component that
            // built it is alive.
            RecordingTree* owner = nullptr;
            SceneTarget target;
            // Reads the scene here rather than in Build, so a graph that is built once still
            // reports the scene the target holds at each start.
            void OnStart() override { owner->started.push_back(target->Value().Name()); }
            NodeStatus Execute() override { return owner->keepRunning ? NodeStatus::Running : NodeStatus::Success; }
        };
        auto recorder = std::make_shared<Recorder>();
        recorder->owner = this;
        recorder->target = std::move(target);
        return recorder;
    }
};

struct SceneRunnersTest : Testing::SceneNodeTest {
    ::Engine::Scene host = scenes.CreateScene("Host");

    SceneRunnersTest() {
        scenes.SetActiveScene(host);
        for (const char* name : {"Lobby", "Race"}) RegisterPlain(name);
    }

    template <typename TRunner>
    std::pair<TRunner*, RecordingTree*> Runner() {
        auto& object = ::Engine::GameObject::Create("Runner");
        auto& tree = object.AddComponent<RecordingTree>();
        auto& instruction = object.AddComponent<BehaviorTreeYieldInstruction>();
        auto& runner = object.AddComponent<TRunner>();
        runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<SceneTarget>>(&tree);
        runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
        return {&runner, &tree};
    }
    void Open(const std::string& name) {
        scenes.LoadSceneAsync(name, LoadSceneMode::Additive);
        driver.Step();
    }
};

TEST_F(SceneRunnersTest, EachRunnerRunsItsTreeWithTheReportedScene) {
    auto [loadedRunner, loadedTree] = Runner<SceneLoadedRunner>();
    auto [unloadRunner, unloadTree] = Runner<SceneUnloadRunner>();
    auto [activeRunner, activeTree] = Runner<SceneActiveRunner>();

    Open("Lobby");
    Open("Race");
    scenes.SetActiveScene(scenes.GetSceneByName("Race"));
    scenes.UnloadSceneAsync("Lobby");
    driver.Step();

    EXPECT_EQ(loadedTree->started, (std::vector<std::string>{"Lobby", "Race"}));
    EXPECT_EQ(unloadTree->started, (std::vector<std::string>{"Lobby"}));
    EXPECT_EQ(activeTree->started, (std::vector<std::string>{"Race"})) << "the new active scene, not the previous one";
    EXPECT_EQ(loadedRunner->m_target->Value().Name(), "Race");
    (void)unloadRunner;
    (void)activeRunner;
}

TEST_F(SceneRunnersTest, RefusedRunStillKeepsTheNewestScene) {
    auto [runner, tree] = Runner<SceneLoadedRunner>();
    // Lobby's run must still be going when Race loads, otherwise the second event would simply
    // start a new run.
    tree->keepRunning = true;
    Open("Lobby");
    Open("Race");
    EXPECT_EQ(tree->started, (std::vector<std::string>{"Lobby"}));
    EXPECT_TRUE(log->Contains("Can't run Runner, status is : Running"));
    // The target moved on to Race although the run was refused, so the scene is stored whatever
    // the instruction answers.
    EXPECT_EQ(runner->m_target->Value().Name(), "Race");

    runner->m_stopOnRepeat = true;
    // Race is unloaded so that Open can raise its loaded event afresh; with the flag set, that
    // event ends the Lobby run and starts one that reads Race.
    scenes.UnloadSceneAsync("Race");
    driver.Step();
    Open("Race");
    EXPECT_EQ(tree->started, (std::vector<std::string>{"Lobby", "Race"})) << "restarted with the newest scene";
}

TEST_F(SceneRunnersTest, DestroyedRunnerNoLongerListens) {
    auto [runner, tree] = Runner<SceneLoadedRunner>();
    ::Engine::Object::DestroyImmediate(&runner->GetGameObject());
    Open("Lobby");
    EXPECT_EQ(scenes.SceneLoaded.ListenerCount(), 1u) << "only the fixture's own listener";
    (void)tree;
}

} // namespace
} // namespace BehaviorTree::Engine
