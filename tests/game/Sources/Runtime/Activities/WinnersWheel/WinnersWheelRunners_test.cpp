/*
 * Checks when the wheel's two runner components start their behaviour tree and how the feature's
 * installer binds its objects. Each runner test hangs a one-node counting tree, its run
 * instruction and the runner on an inactive object, sets the state the runner watches, and only
 * then activates the object. The tests change that state, step the engine and compare the run
 * counter. The installer test needs no engine, only a container.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelFeatureInstaller.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelRunners.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::Engine::Testing::FuncTree;

struct WheelRunnersTest : Engine::Testing::EngineTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<WinnersWheelActiveState> active = std::make_shared<WinnersWheelActiveState>();
    int runs = 0;

    // Adds a tree, its run instruction and the runner to the object and links the three by hand.
    // Call it while the object is inactive, so that the links and the watched state are set before
    // the runner wakes.
    template <typename TRunner>
    TRunner& Runner(Engine::GameObject& object) {
        auto& tree = object.AddComponent<FuncTree>();
        // The node holds this fixture and raises its counter, so one more in the counter means one
        // more run of the tree.
        tree.build = [this] { return BehaviorTree::NodePtr(std::make_shared<BehaviorTree::ActionNode>([this] { ++runs; })); };
        auto& instruction = object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        auto& runner = object.AddComponent<TRunner>();
        runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&instruction);
        return runner;
    }
};

TEST_F(WheelRunnersTest, TheProgressRunnerRunsAtAChangeOnlyAndOnlyWhileEnabled) {
    Engine::GameObject& object = Engine::GameObject::Create("Progress");
    object.SetActive(false);
    auto& runner = Runner<WinnersWheelProgressChangedRunner>(object);
    runner.m_playerProfile = profile;
    object.SetActive(true);
    driver.Step();
    auto& wheel = *profile->WinnersWheelData();
    wheel.SetWinnersWheelProgress(3);
    // The count of 1 after this step also proves that activating the object and the step before
    // the write ran nothing.
    driver.Step();
    EXPECT_EQ(runs, 1);
    wheel.SetWinnersWheelProgress(3);
    driver.Step();
    EXPECT_EQ(runs, 1) << "an unchanged progress raises nothing";
    object.SetActive(false);
    wheel.SetWinnersWheelProgress(4);
    driver.Step();
    EXPECT_EQ(runs, 1) << "a disabled runner does not listen";
}

// Unlike progress, this state notifies even when the written value equals the last one: writing
// false twice gives two runs.
TEST_F(WheelRunnersTest, TheActiveRunnerRunsAtEveryWriteAlsoAnUnchangedOne) {
    Engine::GameObject& object = Engine::GameObject::Create("Active");
    object.SetActive(false);
    Runner<WinnersWheelActiveRunner>(object).m_activeState = active;
    object.SetActive(true);
    driver.Step();
    active->SetValue(false);
    driver.Step();
    EXPECT_EQ(runs, 1);
    active->SetValue(false);
    driver.Step();
    EXPECT_EQ(runs, 2);
}

TEST(WinnersWheelFeatureInstaller, BindsOneOfEachAndTheCommandAsThePayoutsTiers) {
    Engine::DiContainer container;
    WinnersWheelFeatureInstaller installer;
    installer.InstallBindings(container);
    EXPECT_EQ(container.Resolve<WinnersWheelActiveState>(), container.Resolve<WinnersWheelActiveState>());
    EXPECT_EQ(container.Resolve<ShowLobbyWinnersWheelUpdateState>(), container.Resolve<ShowLobbyWinnersWheelUpdateState>());
    // The cast brings both sides to the interface pointer, so equality means one shared object
    // behind both bindings.
    EXPECT_EQ(std::static_pointer_cast<IWinnersWheelConfigurations>(container.Resolve<GetWinnersWheelCurrentConfigurationCommand>()),
              container.Resolve<IWinnersWheelConfigurations>());
}

} // namespace
} // namespace Client::Runtime
