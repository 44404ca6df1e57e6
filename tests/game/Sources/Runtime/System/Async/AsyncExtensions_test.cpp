/*
 * Checks how cancellation sources follow the life of a scene and of the application. Every caller
 * gets a source of its own from CreateSceneLifetimeCancellationTokenSource, and it is cancelled
 * when its scene unloads or the application source is cancelled. SceneSourceCount shows the
 * entries kept per scene, so the tests can see them appear and go. Unloading and quitting are
 * followed by a driver step before their effect is checked.
 */
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"

#include <gtest/gtest.h>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Async/EngineAsync.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

using AsyncExtensions::CreateSceneLifetimeCancellationTokenSource;

struct Lifetimes : Engine::Testing::EngineTest {
    Engine::Scene Open(std::string name) { return runtime.Scenes().CreateScene(std::move(name)); }
    // Asks for the unload and steps one frame, so callers can check the sources as soon as this
    // returns.
    void Unload(const Engine::Scene& scene) {
        runtime.Scenes().UnloadSceneAsync(scene);
        driver.Step();
    }
};

TEST_F(Lifetimes, SceneSourcesAreDistinctAndEndWithTheirScene) {
    const Engine::Scene popup = Open("Popup");
    const Engine::Scene other = Open("Other");
    const auto first = CreateSceneLifetimeCancellationTokenSource(popup);
    const auto second = CreateSceneLifetimeCancellationTokenSource(popup);
    const auto elsewhere = CreateSceneLifetimeCancellationTokenSource(other);
    ASSERT_NE(first, second);
    // Three sources give a count of 2, because both sources of "Popup" share one entry and "Other"
    // has the second.
    EXPECT_EQ(AsyncExtensions::SceneSourceCount(), 2u);

    // A caller's own cancel reaches nothing else.
    first->Cancel();
    EXPECT_FALSE(second->IsCancellationRequested());
    const auto third = CreateSceneLifetimeCancellationTokenSource(popup);
    EXPECT_FALSE(third->IsCancellationRequested()) << "the scene's own source stayed alive";
    second->Dispose(); // a disposed caller's source is simply detached

    Unload(popup);
    EXPECT_TRUE(third->IsCancellationRequested());
    EXPECT_FALSE(elsewhere->IsCancellationRequested());
    // Only the entry of "Popup" went away, 2 - 1 = 1, so the unload also cleans up after itself.
    EXPECT_EQ(AsyncExtensions::SceneSourceCount(), 1u);

    // The same scene value asked again after its unload starts a fresh entry.
    const auto fresh = CreateSceneLifetimeCancellationTokenSource(popup);
    // A leftover entry for this scene value would hand out a source that is cancelled from the
    // start. The count returns to 2: "Other" and the new "Popup" entry.
    EXPECT_FALSE(fresh->IsCancellationRequested());
    EXPECT_EQ(AsyncExtensions::SceneSourceCount(), 2u);
}

TEST_F(Lifetimes, ASceneThatNeverAskedChangesNothingWhenUnloaded) {
    const Engine::Scene asked = Open("Asked");
    const Engine::Scene silent = Open("Silent");
    const auto source = CreateSceneLifetimeCancellationTokenSource(asked);
    Unload(silent);
    EXPECT_FALSE(source->IsCancellationRequested());
    EXPECT_EQ(AsyncExtensions::SceneSourceCount(), 1u);
}

TEST_F(Lifetimes, QuittingCancelsTheApplicationSourceAndEverythingLinkedToIt) {
    const auto& application = EngineAsync::ApplicationCancellationTokenSource();
    EXPECT_EQ(application, EngineAsync::ApplicationCancellationTokenSource()) << "one source per run";
    const auto a = CreateSceneLifetimeCancellationTokenSource(Open("A"));
    const auto b = CreateSceneLifetimeCancellationTokenSource(Open("B"));
    // A plain frame first shows that stepping alone cancels nothing, so the cancellation below
    // comes from the quit.
    driver.Step();
    EXPECT_FALSE(application->IsCancellationRequested());

    runtime.App().Quit();
    driver.Step();
    EXPECT_TRUE(application->IsCancellationRequested());
    EXPECT_TRUE(a->IsCancellationRequested());
    EXPECT_TRUE(b->IsCancellationRequested());
}

TEST_F(Lifetimes, TheApplicationSourceIgnoresDisposal) {
    const auto& application = EngineAsync::ApplicationCancellationTokenSource();
    const auto dependant = CreateSceneLifetimeCancellationTokenSource(Open("Scene"));
    // Disposal has to come before the cancel here: if it took effect, the link to the dependant
    // would be lost and the cancel would no longer reach it.
    application->Dispose();
    EXPECT_FALSE(application->IsDisposed());
    application->Cancel();
    EXPECT_TRUE(dependant->IsCancellationRequested());
}

} // namespace
} // namespace Client::Runtime
