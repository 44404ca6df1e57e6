/*
 * Tests the nodes and properties that load, unload, activate and query scenes, plus two nodes that
 * wait for a frame's length. Most tests alternate two clocks of control: a Tick lets the node
 * start or poll its work, and a driver step lets the engine carry that work on. A node therefore
 * answers Running on the tick that starts an operation and reports the result only on a tick after
 * the step. The scenes a test opens must be registered by name first, which the fixture does for
 * the common ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Extensions/Scenes/BaseLoadSceneAsync.h"
#include "packages/behaviortree-engine/Extensions/Scenes/EngineSceneExtensions.h"
#include "packages/behaviortree-engine/Extensions/Scenes/IsSceneLoadedByName.h"
#include "packages/behaviortree-engine/Extensions/Scenes/LoadSceneWithInstanceAsync.h"
#include "packages/behaviortree-engine/Extensions/Scenes/SetSceneActive.h"
#include "packages/behaviortree-engine/Extensions/Scenes/UnloadObjectSceneTree.h"
#include "packages/behaviortree-engine/Extensions/Scenes/UnloadSceneAsync.h"
#include "packages/behaviortree-engine/Extensions/Scenes/WaitForFrame.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/behaviortree-engine/Extensions/Scenes/SceneNodeTest.h"

namespace BehaviorTree::Engine {
namespace {

using namespace std::chrono_literals;
using ::Engine::LoadSceneMode;
using ::Engine::Scene;
using Testing::Driven;

// Registers the three names that the tests load. A name left out, such as "Nowhere", is what the
// failure cases rely on.
struct SceneNodesTest : Testing::SceneNodeTest {
    SceneNodesTest() {
        for (const char* name : {"Background", "ActivityDispatcher", "Race"}) RegisterPlain(name);
    }
    // Returns with the scene open and loaded, because one step completes a load under the default
    // delay. Additive mode keeps the scenes opened before, so a test can call this several times.
    void Open(const std::string& name) {
        scenes.LoadSceneAsync(name, LoadSceneMode::Additive);
        driver.Step();
    }
};

// Follows one load through its three moments: started, finished by the engine, and noticed by the
// node. The property handed to the node lets the test look at the operation from outside.
TEST_F(SceneNodesTest, LoadRunsUntilTheEngineIsDoneAndExposesItsOperation) {
    auto process = std::make_shared<StateProperty<SceneOperation>>();
    Driven load{std::make_shared<LoadSceneAsync>("Background", LoadSceneMode::Additive, process)};
    IsSceneLoadedByName isLoaded("Background");

    EXPECT_EQ(load.Tick(), NodeStatus::Running);
    // An assertion that stops the test, because the next line dereferences the operation.
    ASSERT_TRUE(process->Value());
    EXPECT_FALSE(process->Value()->IsDone());
    EXPECT_FALSE(isLoaded.Check()) << "open but still loading";

    // No tick happens between this step and the next two checks, so the operation and the scene
    // change through the engine alone. The node reports Success only when it is ticked again.
    driver.Step();
    EXPECT_TRUE(process->Value()->IsDone()) << "the same operation the node polls";
    EXPECT_TRUE(isLoaded.Check());
    EXPECT_EQ(load.Tick(), NodeStatus::Success);
}

TEST_F(SceneNodesTest, LoadEndedEarlyLeavesTheEngineLoading) {
    Driven load{std::make_shared<LoadSceneAsync>("Background")};
    load.Tick();
    // Ends the node while it is still Running, as a parent that gives up on it would. The later
    // step still completes the load, so OnEnd must not cancel it.
    load.End();
    driver.Step();
    EXPECT_TRUE(IsOpenAndLoaded("Background"));
}

// The engine starts no operation: the node logs the scene and fails instead of crashing.
TEST_F(SceneNodesTest, NoOperationFromTheEngineIsLoggedAndFails) {
    auto unknownName = std::make_shared<StateProperty<std::string>>("Nowhere");
    struct Case {
        std::string what;
        NodePtr node;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"load by name", std::make_shared<LoadSceneAsync>("Nowhere"), "Loading the scene 'Nowhere' failed"},
        {"load by property", std::make_shared<LoadSceneFromPropertyAsync>(unknownName), "Loading the scene 'Nowhere' failed"},
        {"load with instance", std::make_shared<LoadSceneWithInstanceAsync>("Nowhere", std::make_shared<StateProperty<Scene>>()),
         "Loading the scene 'Nowhere' failed"},
        {"unload by name", std::make_shared<UnloadSceneByNameAsync>("Nowhere"), "Unloading the scene 'Nowhere' failed"},
        {"unload by property", std::make_shared<UnloadSceneByPropertyNameAsync>(unknownName), "Unloading the scene 'Nowhere' failed"},
        {"unload of no scene", std::make_shared<UnloadSceneByInstanceAsync>(Scene()), "Unloading the scene '' failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same text, so a message left from the case before would
        // otherwise satisfy the check below.
        log->Clear();
        Driven driven{c.node};
        EXPECT_EQ(driven.Tick(), NodeStatus::Failure);
        EXPECT_TRUE(log->Contains(c.logged));
    }
}

// Two nodes load the same name at once, and each must end up with its own scene. A lookup by name
// could not tell the two apart.
TEST_F(SceneNodesTest, EachInstanceOfOneNameGoesToOneNode) {
    ReadOnlyPropertyPtr<Scene> first;
    ReadOnlyPropertyPtr<Scene> second;
    // Out lets the node supply the result: `first` is empty here and can be read through once the
    // load has succeeded.
    Driven a{std::make_shared<LoadSceneWithInstanceAsync>("Race", Out(first))};
    Driven b{std::make_shared<LoadSceneWithInstanceAsync>("Race", Out(second))};
    // Both nodes start before the engine steps, so the two loads overlap and finish in the same
    // step. This is the case in which results could be mixed up.
    a.Tick();
    b.Tick();
    driver.Step();
    EXPECT_EQ(a.Tick(), NodeStatus::Success);
    EXPECT_EQ(b.Tick(), NodeStatus::Success);

    ASSERT_EQ(scenes.SceneCount(), 2);
    EXPECT_TRUE(first->Value().IsValid());
    EXPECT_TRUE(second->Value().IsValid());
    EXPECT_NE(first->Value(), second->Value());
}

// The name comes from a property and the resulting scene goes into another one, which the caller
// created beforehand.
TEST_F(SceneNodesTest, InstanceFromPropertyTakesTheSceneOfTheCurrentName) {
    auto name = std::make_shared<StateProperty<std::string>>("Race");
    auto instance = std::make_shared<StateProperty<Scene>>();
    Driven load{std::make_shared<LoadSceneWithInstanceFromPropertyAsync>(name, instance)};
    load.Tick();
    driver.Step();
    EXPECT_EQ(load.Tick(), NodeStatus::Success);
    EXPECT_EQ(instance->Value(), scenes.GetSceneByName("Race"));
}

// Covers unloading by name and by a held scene. Both requests are under way before the single
// step, and afterwards no scene is left.
TEST_F(SceneNodesTest, UnloadFormsUnloadTheirScene) {
    Open("Background");
    Open("Race");
    auto held = std::make_shared<StateProperty<Scene>>(scenes.GetSceneByName("Race"));
    Driven byName{std::make_shared<UnloadSceneByNameAsync>("Background")};
    Driven byInstance{EngineSceneExtensions::UnloadAsNode(held)};
    EXPECT_EQ(byName.Tick(), NodeStatus::Running);
    EXPECT_EQ(byInstance.Tick(), NodeStatus::Running);
    driver.Step();
    EXPECT_EQ(byName.Tick(), NodeStatus::Success);
    EXPECT_EQ(byInstance.Tick(), NodeStatus::Success);
    EXPECT_EQ(scenes.SceneCount(), 0);
}

TEST_F(SceneNodesTest, TheFirstOpenSceneOfANameDecides) {
    // The first load keeps its delay of 3 frames although the setting drops to 1 for the second.
    // After one step the scene at index 1 is loaded and the one at index 0 is not; two more steps
    // make three, and the first is loaded too.
    scenes.SetLoadDelayFrames(3);
    scenes.LoadSceneAsync("Race", LoadSceneMode::Additive);
    scenes.SetLoadDelayFrames(1);
    scenes.LoadSceneAsync("Race", LoadSceneMode::Additive);
    driver.Step();
    // Confirms the setup: without a loaded second scene, the false answers below would prove
    // nothing about which scene decides.
    ASSERT_TRUE(scenes.GetSceneAt(1).IsLoaded());
    auto name = std::make_shared<StateProperty<std::string>>("Race");
    EXPECT_FALSE(IsSceneLoadedByName("Race").Check()) << "the first open, still loading, decides";
    EXPECT_FALSE(IsSceneLoadedByNameState(name).Check());
    driver.Step(2);
    EXPECT_TRUE(IsSceneLoadedByName("Race").Check());
    EXPECT_TRUE(IsSceneLoadedByNameState(name).Check());
    EXPECT_FALSE(IsSceneLoadedByName("race").Check()) << "names compare exactly";
}

// The expected active scene changes with each of the four forms, from race to background and back
// again, so a form that did nothing would leave the wrong scene active and be noticed.
TEST_F(SceneNodesTest, SetActiveFormsActivateTheirSceneAndAlwaysSucceed) {
    Open("Background");
    Open("Race");
    const Scene race = scenes.GetSceneByName("Race");
    const Scene background = scenes.GetSceneByName("Background");

    EXPECT_EQ(SetSceneActive("Race").Execute(), NodeStatus::Success);
    EXPECT_EQ(scenes.GetActiveScene(), race);
    EXPECT_EQ(SetSceneInstanceActive(background).Execute(), NodeStatus::Success);
    EXPECT_EQ(scenes.GetActiveScene(), background);
    EXPECT_EQ(SetSceneStateActive(std::make_shared<StateProperty<std::string>>("Race")).Execute(), NodeStatus::Success);
    EXPECT_EQ(scenes.GetActiveScene(), race);
    EXPECT_EQ(EngineSceneExtensions::SetActiveAsNode(std::make_shared<StateProperty<Scene>>(background))->Execute(), NodeStatus::Success);
    EXPECT_EQ(scenes.GetActiveScene(), background);
    EXPECT_EQ(SetSceneActive("Nowhere").Execute(), NodeStatus::Success) << "the engine's refusal is not examined";
    EXPECT_EQ(scenes.GetActiveScene(), background);
}

TEST_F(SceneNodesTest, ScenePropertiesFollowTheHeldScene) {
    Open("Background");
    Open("Race");
    auto held = std::make_shared<StateProperty<Scene>>(scenes.GetSceneByName("Background"));
    auto name = EngineSceneExtensions::NameAsProperty(held);
    auto handle = EngineSceneExtensions::HandleAsProperty(held);
    auto isLoaded = EngineSceneExtensions::IsLoadedAsProperty(held);
    EXPECT_EQ(name->Value(), "Background");
    // The properties made above are not created again. Their new values show that they read the
    // held scene each time they are asked.
    held->SetValue(scenes.GetSceneByName("Race"));
    EXPECT_EQ(name->Value(), "Race");
    EXPECT_EQ(handle->Value(), scenes.GetSceneByName("Race").Handle());
    EXPECT_TRUE(isLoaded->Value());

    // This form is given a scene instead of a property, yet its answer still turns false after the
    // unload: the scene is fixed, but its loaded state is read on demand.
    auto fixedLoaded = EngineSceneExtensions::IsLoadedAsProperty(scenes.GetSceneByName("Race"));
    scenes.UnloadSceneAsync("Race");
    driver.Step();
    EXPECT_FALSE(fixedLoaded->Value());
    EXPECT_EQ(EngineSceneExtensions::NameAsProperty(held->Value())->Value(), "Race") << "an unloaded scene keeps its name";
}

TEST_F(SceneNodesTest, UnloadObjectSceneTreeUnloadsTheSceneThatHoldsIt) {
    scenes.Registry().Register("Popup", [](::Engine::SceneBuildContext& context) {
        context.CreateGameObject("Closer").AddComponent<UnloadObjectSceneTree>();
    });
    // A second scene stays open to show that only the scene holding the component is unloaded.
    Open("Background");
    Open("Popup");
    // The component's Execute returns the node to drive. The component belongs to the scene being
    // unloaded, so it is not used again after that call.
    auto closer = scenes.GetSceneByName("Popup").GetRootGameObjects().front()->GetComponent<UnloadObjectSceneTree>();
    Driven tree{closer->Execute()};
    EXPECT_EQ(tree.Tick(), NodeStatus::Running);
    driver.Step();
    EXPECT_EQ(tree.Tick(), NodeStatus::Success);
    EXPECT_FALSE(scenes.GetSceneByName("Popup").IsValid());
    EXPECT_TRUE(scenes.GetSceneByName("Background").IsValid());
}

TEST_F(SceneNodesTest, WaitForFrameLastsAsLongAsThePreviousFrame) {
    // Makes the previous frame 100 ms long. The later waits move only the clock, without a step,
    // so that length stays the one in force.
    driver.Step(1, 100ms);
    Driven wait{std::make_shared<WaitForFrame>()};
    EXPECT_EQ(wait.Tick(), NodeStatus::Running);
    clock->Advance(60ms);
    EXPECT_EQ(wait.Tick(), NodeStatus::Running) << "not one frame but the last frame's 100 ms";
    // 60 + 41 = 101 ms, just past the 100 ms to wait for.
    clock->Advance(41ms);
    EXPECT_EQ(wait.Tick(), NodeStatus::Success);

    // The fixed step is 50 ms, so the wait is still Running at 49 ms and done at 49 + 2 = 51 ms.
    // Keeping 1 ms away from the limit on both sides avoids depending on how the float 0.05
    // rounds.
    runtime.Time().SetFixedDeltaTime(0.05f);
    Driven fixed{std::make_shared<WaitForTheFixedUpdate>()};
    EXPECT_EQ(fixed.Tick(), NodeStatus::Running);
    clock->Advance(49ms);
    EXPECT_EQ(fixed.Tick(), NodeStatus::Running);
    clock->Advance(2ms);
    EXPECT_EQ(fixed.Tick(), NodeStatus::Success);
}

} // namespace
} // namespace BehaviorTree::Engine
