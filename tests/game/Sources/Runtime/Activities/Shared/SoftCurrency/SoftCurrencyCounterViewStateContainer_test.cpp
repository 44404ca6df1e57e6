/*
 * Checks how a container of per-scene coin counters behaves as a single counter: writes go to the
 * live views, reads come from the first of them. Views are registered under a scene name, and the
 * tests follow that list as it is empty, has an entry replaced, or loses one with its scene. The
 * last test checks that the installer's bindings lead to one shared container.
 */
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct SoftCurrencyCountersTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    // The counter's position transform is its own object's, so `at` is the value WorldPosition
    // should report for it.
    static Engine::Ref<SoftCurrencyCounterViewState> Counter(const char* name, Engine::Vector3 at = {}) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        auto& counter = object.AddComponent<SoftCurrencyCounterViewState>();
        counter.m_worldPositionTransform = Engine::Ref<Engine::Transform>(&object.GetTransform());
        return counter;
    }
    SoftCurrencyCounterViewStateContainer counters;
};

TEST_F(SoftCurrencyCountersTest, WithoutAViewReadsZeroAtTheOriginAndIgnoresWrites) {
    // A value written while there is no view is dropped, not kept for a later one, so the read
    // gives 0 and not 300.
    counters.SetValue(300);
    EXPECT_EQ(counters.Value(), 0);
    EXPECT_EQ(counters.WorldPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(counters.Views().empty());
}

TEST_F(SoftCurrencyCountersTest, EachSceneKeepsItsFirstPlaceAndTheFirstViewAnswers) {
    const auto lobby = Counter("lobby", {1, 2, 0});
    const auto field = Counter("field", {5, 5, 0});
    const auto lobbyAgain = Counter("lobby again", {3, 4, 0});
    counters.AddView("Lobby", lobby);
    counters.AddView("Activity_Main", field);
    counters.AddView("Lobby", lobbyAgain);
    EXPECT_EQ(counters.Find("Lobby"), lobbyAgain) << "a scene loaded anew replaces its counter";
    EXPECT_EQ(counters.Find("Shop"), nullptr);
    ASSERT_EQ(counters.Views().size(), 2u);
    EXPECT_EQ(counters.Views()[0], lobbyAgain) << "in the lobby's first place";
    EXPECT_EQ(counters.WorldPosition(), (Engine::Vector3{3, 4, 0}));

    counters.SetValue(120);
    EXPECT_EQ(lobbyAgain->Value(), 120);
    EXPECT_EQ(field->Value(), 120);
    EXPECT_EQ(lobby->Value(), 0) << "the replaced counter is no longer written";
    // Writing 7 straight into the second counter makes the two differ, which reveals the one the
    // container reads from.
    field->SetValue(7);
    EXPECT_EQ(counters.Value(), 120) << "the first view answers";
}

// A counter whose scene was unloaded is neither read nor written: the next live one answers.
TEST_F(SoftCurrencyCountersTest, ACounterOfAnUnloadedSceneIsSkipped) {
    Engine::Scene field = runtime.Scenes().CreateScene("Activity_Main");
    // New objects go into the active scene, so the switch puts "field" into the scene unloaded
    // later; switching back keeps "lobby" out of it.
    runtime.Scenes().SetActiveScene(field);
    const auto gone = Counter("field", {9, 9, 0});
    runtime.Scenes().SetActiveScene(scene);
    const auto lobby = Counter("lobby", {1, 1, 0});
    counters.AddView("Activity_Main", gone);
    counters.AddView("Lobby", lobby);
    gone->SetValue(40);
    // The counter about to vanish is the one answering now, so the later reads must really move on
    // to the next view.
    EXPECT_EQ(counters.Value(), 40);

    runtime.Scenes().UnloadSceneAsync(field);
    // The unload is asynchronous and needs frames to finish; the assertion after it makes sure the
    // counter is really gone, without which the checks below would prove nothing.
    driver.Step(2);
    ASSERT_FALSE(gone);
    counters.SetValue(75);
    EXPECT_EQ(counters.Value(), 75);
    EXPECT_EQ(counters.WorldPosition(), (Engine::Vector3{1, 1, 0}));
    EXPECT_EQ(counters.Find("Activity_Main"), nullptr);
    ASSERT_EQ(counters.Views().size(), 1u);
    EXPECT_EQ(counters.Views()[0], lobby);
}

TEST_F(SoftCurrencyCountersTest, TheInstallerBindsOneContainerAsTheCounterTreesWriteTo) {
    Engine::DiContainer& app = runtime.ApplicationContext();
    SoftCurrencyInstaller().InstallBindings(app);
    const auto container = app.Resolve<SoftCurrencyCounterViewStateContainer>();
    EXPECT_EQ(container, app.Resolve<SoftCurrencyCounterViewStateContainer>());
    // The interface and the concrete type must resolve to the same object, or values written
    // through the interface would miss the views added to the container.
    EXPECT_EQ(std::static_pointer_cast<ISoftCurrencyCounterViewState>(container), app.Resolve<ISoftCurrencyCounterViewState>());
}

} // namespace
} // namespace Client::Runtime
