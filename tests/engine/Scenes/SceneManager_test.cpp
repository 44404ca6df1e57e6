/*
 * Checks how scenes are opened, made active and closed, first through builders in the plain
 * registry and then through the asset catalogue. A test registers a builder, asks for a load or
 * unload, and calls `driver.Step()` to run the frames that carry the request out. The outcome is
 * read from scene values, operations, the log and the shared `trace`, whose lines give the order
 * of lifecycle callbacks. An unknown plain name returns null at once, while an unknown asset key
 * returns a handle that fails on a later frame.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Scenes/TraceBehaviour.h"

namespace Engine::Testing {
namespace {

struct SceneManagerTest : TracedEngineTest {
    // Bound to the runtime of the base class, which is constructed before this member.
    SceneManager& scenes = runtime.Scenes();

    // A scene holding one object named after the scene, with a traced behaviour.
    void RegisterTraced(const std::string& name) {
        // The builder runs frames after this call has returned, so `name` is captured by copy; a
        // captured reference would dangle. Frame callbacks are switched off because each step
        // would otherwise add Update lines to the exact traces the tests compare.
        scenes.Registry().Register(name, [this, name](SceneBuildContext& context) {
            context.CreateGameObject(name).AddComponent<TraceBehaviour>().Setup(trace, name).traceFrames = false;
        });
    }
    void RegisterEmpty(const std::string& name) {
        scenes.Registry().Register(name, [name](SceneBuildContext& context) { context.CreateGameObject(name); });
    }
};

TEST_F(SceneManagerTest, AdditiveLoadCompletesOnALaterFrameAndRaisesLoadedBetweenAwakeAndStart) {
    RegisterTraced("Popup");
    auto connection = scenes.SceneLoaded.Connect([this](Scene scene, LoadSceneMode mode) {
        trace.Add("loaded " + scene.Name() + (mode == LoadSceneMode::Additive ? " additive" : " single"));
    });

    auto operation = scenes.LoadSceneAsync("Popup", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    ASSERT_EQ(scenes.SceneCount(), 1) << "the scene is in the list while it loads";
    // A Scene is a value that refers to the open scene, so this one, taken during the load,
    // reports the loaded state after the step without being fetched again.
    Scene loading = scenes.GetSceneAt(0);
    EXPECT_TRUE(loading.IsValid());
    EXPECT_FALSE(loading.IsLoaded());
    EXPECT_EQ(loading.RootCount(), 0) << "the builder runs when the load completes";

    driver.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(loading.IsLoaded());
    // The handler's line falls after OnEnable and before Start, so a SceneLoaded listener sees
    // awakened objects whose Start has not run yet.
    EXPECT_EQ(trace.Take(), (Lines{"Popup.Inject", "Popup.Awake", "Popup.OnEnable", "loaded Popup additive", "Popup.Start"}));
    EXPECT_EQ(scenes.GetActiveScene(), loading) << "the first loaded scene becomes active";
}

TEST_F(SceneManagerTest, LoadDelayIsConfigurable) {
    RegisterEmpty("Slow");
    scenes.SetLoadDelayFrames(3);
    auto operation = scenes.LoadSceneAsync("Slow", LoadSceneMode::Additive);
    // With a delay of 3, steps one and two leave the operation open and the third completes it.
    driver.Step(2);
    EXPECT_FALSE(operation->IsDone());
    driver.Step();
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(SceneManagerTest, TwoOpensOfOneNameHaveTheirOwnHandles) {
    RegisterEmpty("Race");
    scenes.LoadSceneAsync("Race", LoadSceneMode::Additive);
    scenes.LoadSceneAsync("Race", LoadSceneMode::Additive);
    driver.Step();
    ASSERT_EQ(scenes.SceneCount(), 2);
    Scene first = scenes.GetSceneAt(0);
    Scene second = scenes.GetSceneAt(1);
    EXPECT_NE(first.Handle(), second.Handle());
    EXPECT_NE(first, second);
    EXPECT_EQ(scenes.GetSceneByName("Race"), first) << "the first open in list order";

    // Both requests are made before any frame runs. The first marks the first "Race", so the
    // second must skip it and take the other; if it picked the same scene again, it would return
    // null and one scene would stay open.
    ASSERT_TRUE(scenes.UnloadSceneAsync("Race"));
    ASSERT_TRUE(scenes.UnloadSceneAsync("Race")) << "by name: the next open not yet being unloaded";
    driver.Step();
    EXPECT_EQ(scenes.SceneCount(), 0);
    // The value outlives the scene: it turns invalid instead of dangling, and its name can still
    // be read for messages.
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Name(), "Race") << "an unloaded scene value keeps its name";
}

TEST_F(SceneManagerTest, UnknownNamesGiveNoOperation) {
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log->Contains("Nowhere"));
    EXPECT_EQ(scenes.SceneCount(), 0);
    EXPECT_EQ(scenes.UnloadSceneAsync("Nowhere"), nullptr);
    // A default Scene refers to nothing and is refused in the same way as an unknown name, with a
    // null operation.
    EXPECT_EQ(scenes.UnloadSceneAsync(Scene()), nullptr);
    driver.Step();
}

TEST_F(SceneManagerTest, SingleLoadUnloadsTheOthersAndBecomesActive) {
    RegisterTraced("Lobby");
    RegisterTraced("Game");
    std::vector<std::pair<std::string, std::string>> changes;
    auto connection = scenes.ActiveSceneChanged.Connect(
        [&](Scene previous, Scene current) { changes.emplace_back(previous.Name(), current.Name()); });
    scenes.LoadSceneAsync("Lobby", LoadSceneMode::Single);
    driver.Step();
    // Drops the lines of Lobby's own start, so the next trace begins with its teardown.
    trace.Take();

    scenes.LoadSceneAsync("Game", LoadSceneMode::Single);
    driver.Step();
    // The old scene is torn down completely before the new builder's objects are injected, so the
    // two scenes' objects are not alive together.
    EXPECT_EQ(trace.Take(), (Lines{"Lobby.OnDisable", "Lobby.OnDestroy", "Game.Inject", "Game.Awake", "Game.OnEnable", "Game.Start"}));
    ASSERT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Game");
    // An empty name stands for no active scene. The switch raises two events, not one: Lobby goes
    // first, leaving nothing active, and Game becomes active afterwards. A listener must therefore
    // cope with an invalid `current` in the middle of a Single load.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"", "Lobby"}, {"Lobby", ""}, {"", "Game"}}));
}

TEST_F(SceneManagerTest, ActiveSceneFollowsLoadsAndUnloads) {
    RegisterEmpty("One");
    RegisterEmpty("Two");
    scenes.LoadSceneAsync("One", LoadSceneMode::Additive);
    scenes.LoadSceneAsync("Two", LoadSceneMode::Additive);
    EXPECT_FALSE(scenes.SetActiveScene(scenes.GetSceneByName("Two"))) << "a loading scene cannot be active";
    driver.Step();
    // Both loads finish in this step, and the second does not take the active place from the
    // first.
    EXPECT_EQ(scenes.GetActiveScene().Name(), "One");
    EXPECT_TRUE(scenes.SetActiveScene(scenes.GetSceneByName("Two")));
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Two");

    GameObject& created = GameObject::Create("Loose");
    EXPECT_EQ(created.GetScene().Name(), "Two") << "new objects go to the active scene";

    // Unloading the active scene passes the role to a scene that is still loaded, here the only
    // one left.
    scenes.UnloadSceneAsync("Two");
    driver.Step();
    EXPECT_EQ(scenes.GetActiveScene().Name(), "One");
}

TEST_F(SceneManagerTest, UnloadOfALoadingSceneWaitsForTheLoad) {
    RegisterTraced("Late");
    scenes.SetLoadDelayFrames(2);
    scenes.LoadSceneAsync("Late", LoadSceneMode::Additive);
    // The request is accepted while the scene is still loading, and it counts as being unloaded
    // from now on, which is why the next request gets null.
    auto unload = scenes.UnloadSceneAsync("Late");
    ASSERT_TRUE(unload);
    EXPECT_EQ(scenes.UnloadSceneAsync(scenes.GetSceneByName("Late")), nullptr) << "already being unloaded";
    driver.Step();
    EXPECT_FALSE(unload->IsDone());
    // The delay of 2 ends here. In this single frame the load completes, the object goes through
    // to Start, and only then does the waiting unload run, so the trace holds a full life and not
    // a cancelled load.
    driver.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(trace.Take(), (Lines{"Late.Inject", "Late.Awake", "Late.OnEnable", "Late.Start", "Late.OnDisable", "Late.OnDestroy"}));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveUnloads) {
    RegisterTraced("Boot");
    RegisterEmpty("Next");
    scenes.LoadSceneAsync("Boot");
    driver.Step();
    GameObject& keeper = GameObject::Create("Keeper");
    // The check after the load goes through a Ref, since a plain reference could not tell whether
    // its object is still there.
    Ref<GameObject> keeperRef(keeper);
    GameObject::DontDestroyOnLoad(keeper);
    EXPECT_TRUE(keeper.SurvivesSceneUnload());
    EXPECT_EQ(keeper.GetScene(), scenes.PersistentScene());

    GameObject& child = GameObject::Create("Child", &keeper.GetTransform());
    // Persistence belongs to the root, so the call on a child is answered with a log message; the
    // child stays under `keeper`.
    GameObject::DontDestroyOnLoad(child);
    EXPECT_TRUE(log->Contains("keeps only root objects")) << "children follow their root";

    scenes.LoadSceneAsync("Next", LoadSceneMode::Single);
    driver.Step();
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(scenes.SceneCount(), 1) << "the persistent scene is not in the list";
    EXPECT_EQ(scenes.GetSceneAt(0).Name(), "Next");
}

TEST_F(SceneManagerTest, LifetimeTokensAreCancelledWhenTheirSceneOrTheRuntimeGoes) {
    RegisterEmpty("Short");
    scenes.LoadSceneAsync("Short", LoadSceneMode::Additive);
    // The token is taken while the scene is still loading, so work can be tied to a scene before
    // its objects exist.
    CancellationToken token = scenes.GetSceneByName("Short").LifetimeToken();
    EXPECT_TRUE(token.CanBeCanceled());
    driver.Step();
    scenes.UnloadSceneAsync("Short");
    // Asking for the unload does not cancel the token; the frame that carries the unload out does.
    EXPECT_FALSE(token.IsCancellationRequested());
    driver.Step();
    EXPECT_TRUE(token.IsCancellationRequested());
    // A scene value that refers to nothing gives a token that can never be cancelled, so waiting
    // on it for an end would not return.
    EXPECT_FALSE(Scene().LifetimeToken().CanBeCanceled());

    CancellationToken application = runtime.LifetimeToken();
    EXPECT_FALSE(application.IsCancellationRequested());
    // The fixture's destructor calls Shutdown again, so a second call has to be harmless.
    runtime.Shutdown();
    EXPECT_TRUE(application.IsCancellationRequested());
}

TEST_F(SceneManagerTest, AnObjectMadePersistentWhileItsSceneIsBuiltIsAwakened) {
    scenes.Registry().Register("Boot", [this](SceneBuildContext& context) {
        GameObject& object = context.CreateGameObject("Services");
        object.AddComponent<TraceBehaviour>().Setup(trace, "services").traceFrames = false;
        // The object leaves the scene in the middle of its build, before the awakening that
        // follows the builder. The expected lines show it is still awakened and started, but they
        // hold no Inject line, unlike objects that stay in their scene.
        GameObject::DontDestroyOnLoad(object);
    });
    scenes.LoadSceneAsync("Boot");
    EXPECT_TRUE(trace.Take().empty());
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"services.Awake", "services.OnEnable", "services.Start"}));
}

TEST_F(SceneManagerTest, BuilderErrorsAreLoggedAndTheLoadCompletes) {
    scenes.Registry().Register("Broken", [](SceneBuildContext& context) {
        // Made before the throw and kept: a failing plain builder leaves a loaded scene with
        // whatever it had built, here one root. A failing asset builder leaves no scene at all.
        context.CreateGameObject("Made");
        throw InvalidOperationError("builder failed");
    });
    auto operation = scenes.LoadSceneAsync("Broken", LoadSceneMode::Additive);
    driver.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(log->Contains("builder failed"));
    EXPECT_EQ(scenes.GetSceneByName("Broken").RootCount(), 1);
}

TEST_F(SceneManagerTest, RegisteringANameTwiceThrows) {
    RegisterEmpty("Twice");
    EXPECT_THROW(RegisterEmpty("Twice"), DuplicateKeyError);
}

// ---- asset scenes ----

TEST_F(SceneManagerTest, AssetSceneLoadSucceedsAndUnloads) {
    scenes.AssetCatalogue().Register("LivesPopup", [](SceneBuildContext& context) { context.CreateGameObject("Popup"); });
    AssetSceneHandle load = scenes.AssetCatalogue().LoadSceneAsync("LivesPopup");
    EXPECT_TRUE(load.IsValid());
    EXPECT_FALSE(load.IsDone());
    // None is the status of an operation still running; Succeeded or Failed appears only once it
    // is done.
    EXPECT_EQ(load.Status(), AsyncOperationStatus::None);
    driver.Step();
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(load.Result().Name(), "LivesPopup");
    EXPECT_TRUE(load.Result().IsLoaded());

    // The unload has a handle of its own. The load's handle keeps its Succeeded result, but the
    // Scene in it turns invalid once the unload is done.
    AssetSceneHandle unload = scenes.AssetCatalogue().UnloadSceneAsync(load);
    EXPECT_FALSE(unload.IsDone());
    driver.Step();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(load.Result().IsValid());
}

TEST_F(SceneManagerTest, AssetSceneKeysThatFailGiveFailedHandles) {
    // Known only to the plain registry. The catalogue does not fall back to it, so loading this
    // name as an asset fails with KeyNotFoundError.
    scenes.Registry().Register("OnlyPlain", [](SceneBuildContext&) {});
    scenes.AssetCatalogue().Register("Throws", [](SceneBuildContext& context) {
        // Built before the throw, so the scene count of 0 below also shows that a half-built scene
        // is taken away again.
        context.CreateGameObject("Half").AddComponent<TraceBehaviour>();
        throw IoError("asset is damaged");
    });
    AssetSceneHandle unknown = scenes.AssetCatalogue().LoadSceneAsync("OnlyPlain");
    AssetSceneHandle broken = scenes.AssetCatalogue().LoadSceneAsync("Throws");
    EXPECT_FALSE(unknown.IsDone()) << "a failure is reported like a load, on a later frame";
    driver.Step();

    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    // Rethrowing is how the stored exception's type is checked; the pointer must not be null,
    // which holds here because the status is Failed.
    EXPECT_THROW(std::rethrow_exception(unknown.OperationException()), KeyNotFoundError);
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_THROW(std::rethrow_exception(broken.OperationException()), IoError);
    EXPECT_EQ(scenes.SceneCount(), 0) << "no scene is left behind by a failed load";

    // There is no scene to unload, so this handle is already done when returned, with no frame in
    // between.
    AssetSceneHandle unloadFailed = scenes.AssetCatalogue().UnloadSceneAsync(broken);
    EXPECT_TRUE(unloadFailed.IsDone());
    EXPECT_EQ(unloadFailed.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(scenes.AssetCatalogue().UnloadSceneAsync(AssetSceneHandle()).Status(), AsyncOperationStatus::Failed);
}

// An unload asked for while the load still runs waits for it, as for plain scenes: the scene
// opens and goes again at the end of that frame. The unload of a load that then fails fails.
TEST_F(SceneManagerTest, AssetSceneUnloadDuringItsLoadWaitsForTheLoadAndThenUnloads) {
    AssetScenes& assets = scenes.AssetCatalogue();
    assets.Register("LivesPopup", [this](SceneBuildContext& context) {
        context.CreateGameObject("Popup").AddComponent<TraceBehaviour>().Setup(trace, "popup").traceFrames = false;
    });
    assets.Register("Throws", [](SceneBuildContext&) { throw IoError("asset is damaged"); });
    AssetSceneHandle load = assets.LoadSceneAsync("LivesPopup");
    AssetSceneHandle unload = assets.UnloadSceneAsync(load);
    AssetSceneHandle broken = assets.LoadSceneAsync("Throws");
    AssetSceneHandle unloadBroken = assets.UnloadSceneAsync(broken);
    EXPECT_FALSE(unload.IsDone()) << "waits for the load";
    EXPECT_FALSE(unloadBroken.IsDone());

    // One frame settles all four handles: the popup opens and closes again, and the broken load
    // fails together with the unload waiting on it.
    driver.Step();
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(load.Result().IsValid());
    EXPECT_EQ(scenes.SceneCount(), 0);
    EXPECT_EQ(trace.Take(), (Lines{"popup.Inject", "popup.Awake", "popup.OnEnable", "popup.Start", "popup.OnDisable",
                                   "popup.OnDestroy"}));
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(unloadBroken.Status(), AsyncOperationStatus::Failed);

    // The key can be loaded anew after the early unload, and the count of 1 shows that no earlier
    // copy remained.
    AssetSceneHandle again = assets.LoadSceneAsync("LivesPopup");
    driver.Step();
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(scenes.SceneCount(), 1) << "one copy";
}

} // namespace
} // namespace Engine::Testing
