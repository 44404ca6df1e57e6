/*
 * Ticks scene-loading trees by hand through Driven and advances the engine with driver.Step(), so
 * a test can look between the tick that starts a request, the step in which the engine opens or
 * closes the scene, and the tick that reports the result. Nodes and services of a fixture test
 * share one table of loaded scenes, so an entry made by one decides whether another accepts or
 * refuses a name. Later tests let an installer bind that table and let runners do the ticking. The
 * closing tests check the list of game scenes and the catalogue each one is registered in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneUnloaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Assets/SceneDependencyTree.h"
#include "packages/behaviortree-engine/Assets/ScenesInstaller.h"
#include "tests/packages/behaviortree-engine/Extensions/Scenes/SceneNodeTest.h"

namespace BehaviorTree::Engine::Assets {
namespace {

using Testing::Driven;

// GoogleTest builds a new fixture object for each test, so the table starts empty every time and
// names entered by one test can't block loads in the next.
struct AssetSceneTest : Testing::SceneNodeTest {
    std::shared_ptr<LoadedScenesState> state = std::make_shared<LoadedScenesState>();
    ::Engine::Scene host = scenes.CreateScene("Services");

    AssetSceneTest() {
        // Failure cases depend on what is left out here: "Missing" gets no builder in this
        // constructor, while "Broken" gets one that throws. That gives two different ways for a
        // load to fail.
        for (const char* name : {"Lobby", "SettingsPopup", "LivesPopup"}) RegisterAsset(name);
        scenes.AssetCatalogue().Register("Broken", [](::Engine::SceneBuildContext&) { throw ::Engine::InvalidOperationError("broken builder"); });
        // New objects land in the active scene. The dependency test relies on it, since it expects
        // the name "Services" to be queued for an object made with GameObject::Create.
        scenes.SetActiveScene(host);
    }

    // A service tree on an object of the host scene, over the test's table.
    template <typename TTree>
    TTree& Service() {
        auto& tree = ::Engine::GameObject::Create("Service").AddComponent<TTree>();
        // The table is assigned by hand because these trees are made without an installer. The
        // loader and unloader of one test must get the same table, or the unloader would refuse
        // scenes that the loader has opened.
        tree.m_loadedScenesState = state;
        return tree;
    }

    // One frame of the engine, then one tick of the service tree.
    NodeStatus Frame(Driven& tree) {
        // The step comes before the tick, so a load started by the previous tick is already open
        // when the tree looks at it. One Frame is therefore enough to finish a load that is under
        // way.
        driver.Step();
        return tree.Tick();
    }
    // How many open scenes have that name.
    int Copies(const std::string& name) const {
        int copies = 0;
        // The comparison adds 0 or 1 for each scene. Counting is needed because GetSceneByName
        // hands back a single scene and can't show that a second copy is open.
        for (int i = 0; i < scenes.SceneCount(); ++i) copies += scenes.GetSceneAt(i).Name() == name;
        return copies;
    }
    // Runs a whole load: the first tick starts it and enters the name, the step opens the scene,
    // the second tick reports success. A failed ASSERT leaves only this helper, so the calling
    // test still runs on.
    void LoadDirectly(const std::string& name) {
        Driven load{AssetsBT::LoadSceneAsync(name, state)};
        load.Tick();
        driver.Step();
        ASSERT_EQ(load.Tick(), NodeStatus::Success);
    }
};

TEST_F(AssetSceneTest, QueuedNamesLoadOneAfterTheOtherInQueueOrder) {
    auto& loader = Service<AssetSceneLoaderBehaviorTree>();
    // Execute() without an argument gives the tree that serves the queue, while Execute(name) only
    // adds a name. Both names are queued before the first tick, so the test sees how the service
    // spaces them out.
    Driven tree{loader.Execute()};
    loader.Execute("Lobby");
    loader.Execute("SettingsPopup");

    EXPECT_EQ(tree.Tick(), NodeStatus::Running);
    EXPECT_TRUE(state->Contains("Lobby"));
    EXPECT_FALSE(state->Contains("SettingsPopup")) << "one request at a time";

    EXPECT_EQ(Frame(tree), NodeStatus::Running) << "the service never ends";
    EXPECT_TRUE(IsOpenAndLoaded("Lobby"));
    EXPECT_FALSE(state->Contains("SettingsPopup")) << "the next load starts on a later tick than the one the first finished in";

    // Second frame: the tick starts SettingsPopup, whose name enters the table. The third frame
    // opens it, so two queued scenes take one tick plus three frames.
    Frame(tree);
    EXPECT_TRUE(state->Contains("SettingsPopup"));
    Frame(tree);
    // The exact vector checks the order and also that neither scene was loaded twice.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Lobby", "SettingsPopup"}));
    EXPECT_TRUE(tree.running);
}

TEST_F(AssetSceneTest, RefusedQueuedRequestsAreLoggedAndDroppedAndTheQueueGoesOn) {
    auto& loader = Service<AssetSceneLoaderBehaviorTree>();
    auto& unloader = Service<AssetSceneUnloaderBehaviorTree>();
    Driven loads{loader.Execute()};
    Driven unloads{unloader.Execute()};
    // Loads Lobby past the queue. The loader service can know of it only through the shared table,
    // which is what makes the queued Lobby request below a refused one.
    LoadDirectly("Lobby");

    loader.Execute("Lobby"); // already loaded through the direct node
    loader.Execute("SettingsPopup");
    loader.Execute("SettingsPopup"); // queued twice
    loader.Execute("LivesPopup");
    unloader.Execute("LivesPopup"); // not loaded yet
    unloader.Execute("Lobby");
    // In each round the loader ticks before the unloader. In round one the unloader already meets
    // LivesPopup, while the loader still has names ahead of it in the queue, so that unload is
    // refused. The unload of Lobby comes next and succeeds. Twelve rounds leave time for every
    // queued name.
    for (int tick = 0; tick < 12; ++tick) {
        loads.Tick();
        unloads.Tick();
        driver.Step();
    }

    EXPECT_TRUE(log->Contains("The scene Lobby is already loaded!"));
    // The second SettingsPopup request is refused because the first one put the name in the table,
    // not because the queue filters duplicates.
    EXPECT_TRUE(log->Contains("The scene SettingsPopup is already loaded!"));
    EXPECT_TRUE(log->Contains("The scene LivesPopup is not loaded!"));
    EXPECT_TRUE(IsOpenAndLoaded("SettingsPopup"));
    EXPECT_TRUE(IsOpenAndLoaded("LivesPopup")) << "served after the refused requests";
    EXPECT_FALSE(scenes.GetSceneByName("Lobby").IsValid()) << "the unload after the refused one ran";
    EXPECT_FALSE(state->Contains("Lobby"));
    EXPECT_TRUE(loads.running);
    EXPECT_TRUE(unloads.running);
}

// Value() is the one dictionary: what a reader adds or removes through it, the nodes see,
// and a node's change shows in a Value() read before it.
TEST_F(AssetSceneTest, ValueIsTheOneDictionaryAndChangesInPlaceReachTheNodes) {
    ReadOnlyPropertyPtr<LoadedScenesState::ValueType> property = state;
    auto table = property->Value();
    ASSERT_TRUE(table);
    // Compares the pointers, not the contents, so an equal copy would fail here.
    EXPECT_EQ(table, state->Value()) << "no copy";

    // An empty handle is enough: Contains, IsSceneLoaded and the load node's refusal go by the
    // presence of the name, although no such scene is open.
    table->emplace("Lobby", ::Engine::AssetSceneHandle());
    EXPECT_TRUE(state->Contains("Lobby"));
    EXPECT_TRUE(AssetsBT::IsSceneLoaded("Lobby", state)->Check());
    // A direct node throws out of its tick when the name is taken, where the queued service logs
    // the refusal and carries on. Callers of the direct nodes have to expect the error.
    EXPECT_THROW(Driven{AssetsBT::LoadSceneAsync("Lobby", state)}.Tick(), AssetSceneRequestError);
    table->erase("Lobby");
    EXPECT_FALSE(AssetsBT::IsSceneLoaded("Lobby", state)->Check());

    Driven load{AssetsBT::LoadSceneAsync("SettingsPopup", state)};
    load.Tick();
    EXPECT_EQ(table->count("SettingsPopup"), 1u) << "the node's entry shows in the dictionary read before";
}

TEST_F(AssetSceneTest, DirectLoadEntersTheNameInTheTickItStarts) {
    Driven load{AssetsBT::LoadSceneAsync("Lobby", state)};
    // Made before the load starts and checked again later: the condition reads the table at each
    // Check and keeps no answer from its creation.
    auto isLoaded = AssetsBT::IsSceneLoaded("Lobby", state);
    EXPECT_FALSE(isLoaded->Check());

    EXPECT_EQ(load.Tick(), NodeStatus::Running);
    // The name is entered before the engine has opened the scene, so a second request in the same
    // frame is already refused. A table entry therefore means loading or loaded, not open.
    EXPECT_TRUE(isLoaded->Check());
    EXPECT_FALSE(IsOpenAndLoaded("Lobby")) << "the engine has not opened it yet";

    driver.Step();
    EXPECT_EQ(load.Tick(), NodeStatus::Success);
    EXPECT_TRUE(IsOpenAndLoaded("Lobby"));
    EXPECT_THROW(Driven{AssetsBT::LoadSceneAsync("Lobby", state)}.Tick(), AssetSceneRequestError);
    // The mirror case: SettingsPopup has no entry, so its unload is refused with the same error
    // type as the repeated load.
    EXPECT_THROW(Driven{AssetsBT::UnloadSceneAsync("SettingsPopup", state)}.Tick(), AssetSceneRequestError);
}

TEST_F(AssetSceneTest, FailedLoadIsLoggedRemovedAndReportedAsFailure) {
    // An unregistered name and a throwing builder must look the same to the caller: Running in the
    // first tick, Failure in the tick after the step, with no exception leaving the node.
    for (const char* name : {"Missing", "Broken"}) {
        SCOPED_TRACE(name);
        Driven load{AssetsBT::LoadSceneAsync(name, state)};
        EXPECT_EQ(load.Tick(), NodeStatus::Running);
        driver.Step();
        EXPECT_EQ(load.Tick(), NodeStatus::Failure);
        EXPECT_FALSE(state->Contains(name)) << "a retry is not blocked";
        EXPECT_TRUE(log->Contains(std::string("The scene ") + name + " couldn't be loaded"));
        // The first tick of a new load throws if the name is still in the table, so this shows
        // that the failed entry is really gone. The retry itself is not followed to its end.
        EXPECT_NO_THROW(Driven{AssetsBT::LoadSceneAsync(name, state)}.Tick());
    }
}

TEST_F(AssetSceneTest, QueuedFailedLoadDoesNotStopTheQueue) {
    auto& loader = Service<AssetSceneLoaderBehaviorTree>();
    Driven tree{loader.Execute()};
    loader.Execute("Missing");
    loader.Execute("Lobby");
    // Each request needs a tick to start and a later one to end, so two requests fit in six frames
    // with some to spare.
    for (int tick = 0; tick < 6; ++tick) Frame(tree);
    EXPECT_FALSE(state->Contains("Missing"));
    EXPECT_TRUE(IsOpenAndLoaded("Lobby"));
}

TEST_F(AssetSceneTest, UnloadKeepsTheEntryUntilItEndsAndAnEarlyEndRemovesItAtOnce) {
    LoadDirectly("Lobby");
    LoadDirectly("SettingsPopup");

    // The entry has to outlive the start of the unload. If it went at once, a new load of the same
    // name would be accepted while the old scene is still open.
    Driven unload{AssetsBT::UnloadSceneAsync("Lobby", state)};
    EXPECT_EQ(unload.Tick(), NodeStatus::Running);
    EXPECT_TRUE(state->Contains("Lobby")) << "until the unload node ends";
    driver.Step();
    EXPECT_EQ(unload.Tick(), NodeStatus::Success);
    EXPECT_FALSE(state->Contains("Lobby"));
    EXPECT_FALSE(scenes.GetSceneByName("Lobby").IsValid());

    Driven early{AssetsBT::UnloadSceneAsync("SettingsPopup", state)};
    EXPECT_EQ(early.Tick(), NodeStatus::Running);
    // Ending the node does not cancel the engine's unload. Until the next step the table says the
    // scene is gone while the scene is still valid, so the two disagree for that short time.
    early.End();
    EXPECT_FALSE(state->Contains("SettingsPopup")) << "removed at once";
    EXPECT_TRUE(scenes.GetSceneByName("SettingsPopup").IsValid()) << "the engine still unloads it";
    driver.Step();
    EXPECT_FALSE(scenes.GetSceneByName("SettingsPopup").IsValid());
}

// An unload asked for while the load runs waits for the load and then unloads; the entry
// stays until the scene is gone, and a later load opens one copy.
TEST_F(AssetSceneTest, UnloadDuringAPendingLoadWaitsForItAndThenUnloads) {
    Driven load{AssetsBT::LoadSceneAsync("Lobby", state)};
    EXPECT_EQ(load.Tick(), NodeStatus::Running);
    // The unload is accepted although the scene is not open yet, because the load's first tick has
    // already entered the name.
    Driven unload{AssetsBT::UnloadSceneAsync("Lobby", state)};
    EXPECT_EQ(unload.Tick(), NodeStatus::Running);
    EXPECT_TRUE(state->Contains("Lobby"));
    EXPECT_EQ(load.Tick(), NodeStatus::Running) << "the entry now holds the unload";

    // One step does both jobs: the engine opens the scene and closes it again. The load node still
    // reports Success, though its scene is gone by the time it is asked.
    driver.Step();
    EXPECT_EQ(load.Tick(), NodeStatus::Success);
    EXPECT_EQ(unload.Tick(), NodeStatus::Success);
    EXPECT_FALSE(scenes.GetSceneByName("Lobby").IsValid()) << "opened and closed";
    EXPECT_FALSE(state->Contains("Lobby"));
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u);

    LoadDirectly("Lobby");
    // Two extra steps give any operation left over from the first load and unload time to show
    // itself as a second copy or a closed scene.
    driver.Step(2);
    EXPECT_EQ(Copies("Lobby"), 1);
}

// A load node whose entry an unload has already taken out answers with its own load.
TEST_F(AssetSceneTest, LoadNodeWhoseEntryWasUnloadedAnswersWithItsOwnLoad) {
    Driven load{AssetsBT::LoadSceneAsync("Lobby", state)};
    load.Tick();
    Driven unload{AssetsBT::UnloadSceneAsync("Lobby", state)};
    unload.Tick();
    driver.Step();
    // The unload ticks first here, the reverse of the test above, so the entry is erased before
    // the load node looks. The node must not depend on finding its entry, nor take the absence for
    // a failure.
    EXPECT_EQ(unload.Tick(), NodeStatus::Success);
    EXPECT_EQ(load.Tick(), NodeStatus::Success);
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u);
}

TEST_F(AssetSceneTest, LoadEndedEarlyKeepsItsEntryAndTheLoadGoesOn) {
    Driven load{AssetsBT::LoadSceneAsync("Lobby", state)};
    load.Tick();
    // Differs from an unload ended early, which drops its entry at once. The engine still opens
    // the scene, so removing the name here would let a second load open another copy.
    load.End();
    EXPECT_TRUE(state->Contains("Lobby"));
    driver.Step();
    EXPECT_TRUE(IsOpenAndLoaded("Lobby"));
    EXPECT_THROW(Driven{AssetsBT::LoadSceneAsync("Lobby", state)}.Tick(), AssetSceneRequestError);
}

// The installer in a scene binds the table, both services and the facade; the services get
// the bound table when injected.
TEST_F(AssetSceneTest, InstallerBindsTheTableTheServicesAndTheFacade) {
    // Registered in the plain registry and not in the asset catalogue, because the test opens this
    // scene with scenes.LoadSceneAsync and not with an asset node.
    scenes.Registry().Register("SceneLoading", [](::Engine::SceneBuildContext& context) {
        auto& object = context.CreateGameObject("SceneLoading");
        auto& installer = object.AddComponent<ScenesInstaller>();
        // Both services are set on the installer before it is handed to the context. Their tables
        // are left unset, so finding the bound table in them later proves that it was injected.
        installer.m_sceneLoader = object.AddComponent<AssetSceneLoaderBehaviorTree>();
        installer.m_sceneUnloader = object.AddComponent<AssetSceneUnloaderBehaviorTree>();
        context.AddInstaller(installer);
    });
    scenes.LoadSceneAsync("SceneLoading", ::Engine::LoadSceneMode::Additive);
    driver.Step();
    ::Engine::Scene scene = scenes.GetSceneByName("SceneLoading");
    // An ASSERT, because the next lines dereference the scene's container and its first root
    // object.
    ASSERT_TRUE(scene.IsLoaded());
    ::Engine::DiContainer& container = *scene.Container();
    ::Engine::GameObject& object = *scene.GetRootGameObjects().front();
    auto loaderTree = object.GetComponent<AssetSceneLoaderBehaviorTree>();
    auto table = container.Resolve<LoadedScenesState>();

    EXPECT_EQ(loaderTree->m_loadedScenesState, table);
    EXPECT_EQ(object.GetComponent<AssetSceneUnloaderBehaviorTree>()->m_loadedScenesState, table);
    // The cast to the interface matters: in a class with several bases the interface part can have
    // another address than the object, so both sides are compared as the same pointer type.
    EXPECT_EQ(container.Resolve<ILoadSceneAsAssetCommand>().get(), static_cast<ILoadSceneAsAssetCommand*>(loaderTree.Get()));

    auto facade = container.Resolve<AssetSceneLoader>();
    Driven queued{facade->LoadScene("Lobby")};
    EXPECT_EQ(queued.Tick(), NodeStatus::Success) << "queued, not loaded";
    // No one ticks the loader tree in this test, so the name stays in the queue and the table
    // stays empty.
    EXPECT_EQ(loaderTree->m_scenesQueue->Count()->Value(), 1);
    EXPECT_FALSE(table->Contains("Lobby"));

    // The direct node bypasses the queue, so it starts at once although the same name is still
    // waiting there.
    Driven direct{facade->LoadSceneAsync("Lobby")};
    EXPECT_EQ(direct.Tick(), NodeStatus::Running);
    EXPECT_TRUE(facade->IsSceneLoaded("Lobby")->Check()) << "the facade's nodes share the bound table";
}

// The services started by runners of their scene and ticked by the frame loop serve the
// facade's queued requests.
TEST_F(AssetSceneTest, ServicesInTheirSceneServeQueuedRequestsFrameByFrame) {
    scenes.Registry().Register("SceneLoading", [](::Engine::SceneBuildContext& context) {
        // The tree type appears only in the return type and can't be deduced from the call, hence
        // the spelled-out service.operator()<...>("Loader") form below.
        auto service = [&context]<typename TTree>(const char* name) -> TTree& {
            auto& object = context.CreateGameObject(name);
            auto& tree = object.AddComponent<TTree>();
            auto& instruction = object.AddComponent<BehaviorTreeYieldInstruction>();
            auto& runner = object.AddComponent<StartRunner>();
            // The runner gets its tree and run instruction while the scene is being built, before
            // the scene's frames start the runner.
            runner.m_tree = ::Engine::Ref<ComponentBehaviorTree<>>(&tree);
            runner.m_runInstruction = ::Engine::Ref<BehaviorTreeRunInstruction>(&instruction);
            return tree;
        };
        auto& installer = context.CreateGameObject("Installer").AddComponent<ScenesInstaller>();
        installer.m_sceneLoader = service.operator()<AssetSceneLoaderBehaviorTree>("Loader");
        installer.m_sceneUnloader = service.operator()<AssetSceneUnloaderBehaviorTree>("Unloader");
        context.AddInstaller(installer);
    });
    scenes.LoadSceneAsync("SceneLoading", ::Engine::LoadSceneMode::Additive);
    driver.Step();
    auto facade = scenes.GetSceneByName("SceneLoading").Container()->Resolve<AssetSceneLoader>();

    // A bare Execute() is enough for these nodes, as they only queue the name and succeed in a
    // single tick.
    facade->LoadScene("Lobby")->Execute();
    facade->LoadScene("SettingsPopup")->Execute();
    // Nothing is ticked by hand here: the frame loop drives both services, and six frames cover
    // two loads served one after the other.
    driver.Step(6);
    EXPECT_TRUE(IsOpenAndLoaded("Lobby"));
    EXPECT_TRUE(IsOpenAndLoaded("SettingsPopup"));
    EXPECT_TRUE(facade->IsSceneLoaded("SettingsPopup")->Check());

    facade->UnloadScene("Lobby")->Execute();
    facade->UnloadScene("Lobby")->Execute(); // refused when served, the service goes on
    facade->LoadScene("LivesPopup")->Execute();
    driver.Step(6);
    EXPECT_FALSE(scenes.GetSceneByName("Lobby").IsValid());
    EXPECT_FALSE(facade->IsSceneLoaded("Lobby")->Check());
    EXPECT_TRUE(log->Contains("The scene Lobby is not loaded!"));
    EXPECT_TRUE(IsOpenAndLoaded("LivesPopup"));
}

// A popup opened and closed through the services in one frame ends closed, and opening it
// again later gives one copy.
TEST_F(AssetSceneTest, QueuedOpenAndCloseInOneFrameEndsClosed) {
    auto& loader = Service<AssetSceneLoaderBehaviorTree>();
    auto& unloader = Service<AssetSceneUnloaderBehaviorTree>();
    Driven loads{loader.Execute()};
    Driven unloads{unloader.Execute()};
    loader.Execute("SettingsPopup");
    unloader.Execute("SettingsPopup");
    // The loader must tick first: it enters SettingsPopup, so the unloader finds the name and
    // waits behind the pending load. With the two ticks swapped, the first unload would find no
    // entry and be refused, and the popup would stay open.
    for (int tick = 0; tick < 6; ++tick) {
        loads.Tick();
        unloads.Tick();
        driver.Step();
    }
    EXPECT_FALSE(scenes.GetSceneByName("SettingsPopup").IsValid());
    EXPECT_FALSE(state->Contains("SettingsPopup"));
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u);

    // Reopening checks that the first open and close left nothing behind: a stale entry would
    // refuse this load, and a stray load would raise the count above 1.
    loader.Execute("SettingsPopup");
    for (int tick = 0; tick < 4; ++tick) {
        loads.Tick();
        unloads.Tick();
        driver.Step();
    }
    EXPECT_EQ(Copies("SettingsPopup"), 1);
    EXPECT_TRUE(state->Contains("SettingsPopup"));
}

// Keeps the requested names and unloads nothing, so the test can check what was asked for without
// a running unload service.
struct RecordingUnload final : IUnloadSceneAsAssetCommand {
    std::vector<std::string> names;
    void Execute(std::string scene) override { names.push_back(std::move(scene)); }
};

TEST_F(AssetSceneTest, DependencyTreeQueuesItsOwnSceneOnlyWhenTheMainSceneIsReported) {
    auto& dependency = ::Engine::GameObject::Create("Dependency").AddComponent<SceneDependencyTree>();
    auto unload = std::make_shared<RecordingUnload>();
    dependency.m_unloadCommand = unload;
    dependency.m_mainScene = "Lobby";
    // With the cache off, each Execute builds a fresh tree, so the second call does not reuse the
    // finished one from the first.
    dependency.m_disableCache = true;
    auto reported = std::make_shared<StateProperty<::Engine::Scene>>(scenes.CreateScene("Race"));

    EXPECT_EQ(Driven{dependency.Execute(reported)}.Tick(), NodeStatus::Success);
    EXPECT_TRUE(unload->names.empty());

    reported->SetValue(scenes.CreateScene("Lobby"));
    EXPECT_EQ(Driven{dependency.Execute(reported)}.Tick(), NodeStatus::Success);
    // The queued name is that of the scene the dependency object lives in, not the reported
    // "Lobby". The earlier report of "Race" added nothing.
    EXPECT_EQ(unload->names, (std::vector<std::string>{"Services"}));
}

TEST(GameScenesTest, BuildersGoToTheCatalogueOfTheirScene) {
    ::Engine::ScopedLogCapture log;
    ::Engine::Runtime runtime;
    GameSceneTable table;
    EXPECT_TRUE(table.SetBuilder("ActivityDispatcher", [](::Engine::SceneBuildContext&) {}));
    EXPECT_TRUE(table.SetBuilder("Lobby", [](::Engine::SceneBuildContext&) {}));
    // A name that is not in the list is refused and logged with its text, so a misspelt scene
    // shows up when the builder is set and not when the scene is opened.
    EXPECT_FALSE(table.SetBuilder("Lobbby", [](::Engine::SceneBuildContext&) {}));
    EXPECT_TRUE(log->Contains("Lobbby"));

    // One call sorts the builders: plain scenes go to the registry, asset scenes to the asset
    // catalogue, and neither appears in both.
    table.RegisterInto(runtime.Scenes());
    EXPECT_TRUE(runtime.Scenes().Registry().Contains("ActivityDispatcher"));
    EXPECT_FALSE(runtime.Scenes().AssetCatalogue().Contains("ActivityDispatcher"));
    EXPECT_TRUE(runtime.Scenes().AssetCatalogue().Contains("Lobby"));
    EXPECT_FALSE(runtime.Scenes().Registry().Contains("Lobby"));

    const auto missing = table.MissingBuilders();
    // Two builders were accepted and the refused one does not count. With the 36 scenes listed in
    // the next test, 34 are still missing.
    EXPECT_EQ(missing.size(), GameScenes().size() - 2);
    EXPECT_EQ(CatalogueOf("System_Bootstrap"), SceneCatalogue::Plain);
    EXPECT_EQ(CatalogueOf("System_Audio"), SceneCatalogue::Asset);
    EXPECT_EQ(CatalogueOf("OnBordingTutorial"), SceneCatalogue::Asset);
}

// Every scene the game opens by name, with the catalogue it is opened from.
TEST(GameScenesTest, TheTableHoldsEverySceneOfTheGameInItsCatalogue) {
    using enum SceneCatalogue;
    const std::vector<std::pair<std::string, SceneCatalogue>> expected{
        {"System_Bootstrap", Plain}, {"StartActivityLoading", Plain}, {"WeeklyQuestsDispatcher", Plain},
        {"ActivityDispatcher", Plain}, {"Background", Plain}, {"Diagnostic_DebugMenu", Plain},
        {"CheckConnectionDispatcher", Plain}, {"StreakDispatcher", Plain}, {"DailyRewardsDispatcher", Plain},
        {"AdBreakDispatcher", Plain}, {"Lobby", Asset}, {"LobbyNavigation", Asset}, {"Activity_Main", Asset},
        {"DebugInfo", Asset}, {"SettingsPopup", Asset}, {"LivesPopup", Asset}, {"StreakPopup", Asset},
        {"WeeklyQuestsPopup", Asset}, {"WinnersWheel", Asset}, {"RateUsPopup", Asset}, {"ChangeNamePopup", Asset},
        {"NoAds", Asset}, {"Race", Asset}, {"DailyChallenge", Asset}, {"DailyRewardsPopup", Asset},
        {"AdBreakPopup", Asset}, {"AdLoading", Asset}, {"PlayerProfileSettingsPopup", Asset},
        {"OnBordingTutorial", Asset}, {"Activity_Shop", Asset}, {"Activity_Leaderboard", Asset},
        {"System_Audio", Asset}, {"System_GUI_Camera", Asset}, {"System_Input", Asset}, {"LivesCounter", Asset},
        {"LeagueLeaderboardChecker", Asset}};
    ::Engine::ScopedLogCapture log;
    GameSceneTable table;
    for (const auto& [name, catalogue] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CatalogueOf(name), catalogue);
        EXPECT_TRUE(table.SetBuilder(name, [](::Engine::SceneBuildContext&) {}));
    }
    // The loop only proves that each expected scene is known. Comparing the sizes also catches a
    // scene added to the game list but not here, so both lists have to be changed together.
    EXPECT_EQ(GameScenes().size(), expected.size()) << "no scene beyond these";
    EXPECT_TRUE(table.MissingBuilders().empty());
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace BehaviorTree::Engine::Assets
