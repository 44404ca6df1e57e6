/*
 * Checks that each shared state is a single object for the whole application, begins every run at
 * a fixed value and carries values from one scene to the next. The SharedStates list drives the
 * identity test over two scene contexts, one of them below the dispatcher's. ExpectInitialValues
 * and WriteEverything work as a pair over two runs: the writes of the first run would show up in
 * the checks of the second. A new state is covered only once it is in the list and in both
 * functions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "game/Sources/Runtime/Configuration/DebugLoadLevelId.h"
#include "game/Sources/Runtime/Configuration/DownloadReadyStates.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/InitCallSucceeded.h"
#include "game/Sources/Runtime/System/State/LTEAutoShowNumberState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/State/PlaybackSpeedStates.h"
#include "game/Sources/Runtime/System/State/SharedStateInstaller.h"
#include "tests/game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherTest.h"

namespace Client::Runtime::Testing {
namespace {

using SharedStates =
    std::tuple<AnyLevelWasPassedState, ChapterProgressState, CurrentActivityState, SelectedLobbyNavigationState,
               SpeedUpBlocksRemoveState, SpeedUpFlipsAnimationState, CollectibleFlyDelayState, SpeedUpFlipsDelayState,
               NumOfLobbyVisitsState, LTEAutoShowNumberState, NextActivityIsReadyState, ExitToLobbySourceState,
               InitCallSucceeded, DownloadConfigurationReadyState, DownloadChaptersReadyState, GameModeState,
               GameFieldEnterSourceState, DebugDailyChallengeLoadLevelId, DebugLoadLevelId>;

// Calls `f` once per type in SharedStates with a typed null pointer as a tag. The callee may use
// the pointer's type but must not dereference it.
template <typename F>
void ForEachSharedState(F&& f) {
    // The tuple too is passed only as a null pointer, to let the compiler deduce the types, so no
    // state is constructed here. The fold over the comma calls `f` in list order.
    [&]<typename... T>(std::tuple<T...>*) { (f(static_cast<T*>(nullptr)), ...); }(static_cast<SharedStates*>(nullptr));
}

// A plain scene that only names its parent context, if any.
Engine::SceneBuilder EmptyScene(bool inDispatcherContext) {
    // Captures the flag by value, because the builder is stored in the registry and runs after
    // this function has returned.
    return [inDispatcherContext](Engine::SceneBuildContext& context) {
        if (inDispatcherContext) ActivityScenes::UseDispatcherContext(context);
    };
}

TEST_F(ActivityDispatcherTest, EverySharedStateIsOneInstanceForAllContexts) {
    // The dispatcher is started first because "Second" asks for its context when it is built.
    StartDispatcher();
    scenes.Registry().Register("First", EmptyScene(false));
    scenes.Registry().Register("Second", EmptyScene(true));
    scenes.LoadSceneAsync("First", Engine::LoadSceneMode::Additive);
    scenes.LoadSceneAsync("Second", Engine::LoadSceneMode::Additive);
    // The loads are asynchronous; the frames let both scenes come up before their contexts are
    // used.
    driver.Step(2);

    int bindings = 0;
    ForEachSharedState([&]<typename T>(T*) {
        SCOPED_TRACE(Engine::TypeNameOf<T>());
        // Counted before the assertion, so a state that does not resolve is still counted.
        ++bindings;
        std::shared_ptr<T> state = App<T>();
        // A failed ASSERT leaves only this lambda call, so the remaining types are still checked.
        ASSERT_TRUE(state);
        // Comparing shared pointers compares addresses, so a second object with an equal value
        // would fail.
        EXPECT_EQ(Context("First").Resolve<T>(), state);
        EXPECT_EQ(Context("Second").Resolve<T>(), state);
        EXPECT_EQ(App<T>(), state) << "one instance, not one per resolution";
    });
    // Counts the entries of SharedStates, not the installer's bindings: the number has to change
    // together with the list.
    EXPECT_EQ(bindings, 19);

    auto current = App<CurrentActivityState>();
    // Resolving by interface must lead to the same object as resolving by class; otherwise readers
    // and writers would see different values.
    EXPECT_EQ(Context("Second").Resolve<ICurrentActivityState>().get(), current.get());
    // The cast makes both sides pointers to the same base, which is needed because a base part may
    // lie at another address than the whole object.
    EXPECT_EQ(Context("First").Resolve<BehaviorTree::IReadOnlyStateProperty<std::optional<std::string>>>().get(),
              static_cast<BehaviorTree::IReadOnlyStateProperty<std::optional<std::string>>*>(current.get()));
}

// Writes a value other than the initial one into every shared state.
void WriteEverything(Engine::DiContainer& app) {
    app.Resolve<AnyLevelWasPassedState>()->SetValue(true);
    app.Resolve<ChapterProgressState>()->SetValue(0.5f);
    app.Resolve<CurrentActivityState>()->SetValue("GameField");
    app.Resolve<SelectedLobbyNavigationState>()->SetValue(LobbyNavigation::Shop);
    // This one starts as true, so the write has to be false; writing true would hide a value left
    // over in the next run.
    app.Resolve<SpeedUpBlocksRemoveState>()->SetValue(false);
    app.Resolve<SpeedUpFlipsAnimationState>()->SetValue(true);
    app.Resolve<CollectibleFlyDelayState>()->SetValue(10.0f);
    app.Resolve<SpeedUpFlipsDelayState>()->SetValue(false);
    app.Resolve<NumOfLobbyVisitsState>()->SetValue(4);
    app.Resolve<LTEAutoShowNumberState>()->SetValue(2);
    app.Resolve<NextActivityIsReadyState>()->SetValue(true);
    app.Resolve<ExitToLobbySourceState>()->SetValue(LevelExitSource::LevelWin);
    app.Resolve<InitCallSucceeded>()->SetValue(true);
    app.Resolve<DownloadConfigurationReadyState>()->SetValue(true);
    app.Resolve<DownloadChaptersReadyState>()->SetValue(true);
    app.Resolve<GameModeState>()->SetValue(GameMode::DailyChallenge);
    app.Resolve<GameFieldEnterSourceState>()->SetValue(GameFieldEnterSourceState::Race);
    app.Resolve<DebugDailyChallengeLoadLevelId>()->SetValue("dc-7");
    app.Resolve<DebugLoadLevelId>()->SetValue("level-7");
}

// Must run before WriteEverything on the same container, since the states keep what was written to
// them.
void ExpectInitialValues(Engine::DiContainer& app) {
    EXPECT_FALSE(app.Resolve<AnyLevelWasPassedState>()->Value());
    EXPECT_EQ(app.Resolve<ChapterProgressState>()->Value(), 0.0f);
    // No value at all, which is different from an empty name.
    EXPECT_EQ(app.Resolve<CurrentActivityState>()->Value(), std::nullopt);
    EXPECT_EQ(app.Resolve<SelectedLobbyNavigationState>()->Value(), LobbyNavigation::Home);
    EXPECT_TRUE(app.Resolve<SpeedUpBlocksRemoveState>()->Value());
    EXPECT_FALSE(app.Resolve<SpeedUpFlipsAnimationState>()->Value());
    EXPECT_EQ(app.Resolve<CollectibleFlyDelayState>()->Value(), 150.0f);
    EXPECT_TRUE(app.Resolve<SpeedUpFlipsDelayState>()->Value());
    EXPECT_EQ(app.Resolve<NumOfLobbyVisitsState>()->Value(), 0);
    EXPECT_EQ(app.Resolve<LTEAutoShowNumberState>()->Value(), 0);
    EXPECT_FALSE(app.Resolve<NextActivityIsReadyState>()->Value());
    EXPECT_EQ(app.Resolve<ExitToLobbySourceState>()->Value(), LevelExitSource::PressHome);
    EXPECT_FALSE(app.Resolve<InitCallSucceeded>()->Value());
    EXPECT_FALSE(app.Resolve<DownloadConfigurationReadyState>()->Value());
    EXPECT_FALSE(app.Resolve<DownloadChaptersReadyState>()->Value());
    EXPECT_EQ(app.Resolve<GameModeState>()->Value(), GameMode::Journey);
    EXPECT_EQ(app.Resolve<GameFieldEnterSourceState>()->Value(), std::nullopt);
    EXPECT_EQ(app.Resolve<DebugDailyChallengeLoadLevelId>()->Value(), std::nullopt);
    EXPECT_EQ(app.Resolve<DebugLoadLevelId>()->Value(), std::nullopt);
}

// Nothing is saved: a second run over the same stored settings, of a player far into the
// game, starts every state from its initial value.
TEST(SharedStateInstallerTest, ANewRunStartsEveryStateAtItsInitialValue) {
    Engine::ScopedLogCapture log;
    // Created outside the loop and handed to both runtimes, so it carries whatever the first run
    // stores into the second.
    auto settings = std::make_shared<Engine::MemorySettingsStore>();
    settings->SetInt("previous_progress", 240);
    settings->SetInt("current_chapter", 12);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Engine::RuntimeOptions options;
        options.settings = settings;
        // Each pass gets its own runtime and installer, so the state objects themselves cannot
        // survive from one pass to the next.
        Engine::Runtime runtime(options);
        SharedStateInstaller installer;
        runtime.InstallApplication(installer);
        ExpectInitialValues(runtime.ApplicationContext());
        WriteEverything(runtime.ApplicationContext());
        // Saves after the writes, so that a state which did put its value into the settings would
        // be caught by the checks of the second pass.
        runtime.Settings().Save();
        runtime.Shutdown();
    }
}

// The lobby and the game field see one set of states: what the lobby writes, the game field
// reads after the switch.
TEST_F(ActivityDispatcherTest, ValueWrittenInTheLobbyIsReadByTheGameField) {
    StartDispatcher();
    Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
    driver.Step(20);
    Context("Lobby").Resolve<GameModeState>()->SetValue(GameMode::DailyChallenge);
    Context("Lobby").Resolve<GameFieldEnterSourceState>()->SetValue(GameFieldEnterSourceState::DailyChallenge);
    // Written through the context of another scene than the two above, so the test also covers
    // states set from the navigation scene.
    Context("LobbyNavigation").Resolve<ExitToLobbySourceState>()->SetValue(LevelExitSource::NoLives);

    Dispatcher<ILoadNextActivityCommand>()->Execute("GameField");
    driver.Step(20);
    // The lobby goes only after the game field has been loaded. The assertion below makes sure it
    // is really gone, so the values read afterwards cannot depend on its context.
    Dispatcher<IUnloadActivityCommand>()->Execute("Lobby");
    driver.Step(20);
    ASSERT_FALSE(scenes.GetSceneByName("Lobby").IsValid());
    // The "GameField" activity is looked up under its scene name, which differs from the
    // activity's name.
    Engine::DiContainer& gameField = Context("Activity_Main");
    EXPECT_EQ(gameField.Resolve<GameModeState>()->Value(), GameMode::DailyChallenge);
    EXPECT_EQ(gameField.Resolve<GameFieldEnterSourceState>()->Value(), std::optional<std::string>("DailyChallenge"));
    EXPECT_EQ(gameField.Resolve<ExitToLobbySourceState>()->Value(), LevelExitSource::NoLives);
    // The test never writes this state; the value comes from loading the activity, and unloading
    // the lobby has not cleared it.
    EXPECT_EQ(gameField.Resolve<CurrentActivityState>()->Value(), std::optional<std::string>("GameField"));
}

} // namespace
} // namespace Client::Runtime::Testing
