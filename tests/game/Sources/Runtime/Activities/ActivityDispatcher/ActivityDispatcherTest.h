#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ActivityDispatcherScene.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugMenuRegistryInstaller.h"
#include "game/Sources/Runtime/Activities/Cheats/EnableDebugMenuInstaller.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Activities/ActivityScenes.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsInstaller.h"
#include "game/Sources/Runtime/System/Notifications/NotificationsInstaller.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/platform/SDK/SDK.h"
#include "game/Sources/Runtime/System/State/SharedStateInstaller.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneUnloaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Assets/ScenesInstaller.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {

namespace BTE = BehaviorTree::Engine;

// Running for `frames` ticks, then Success; counts again from every start.
class WaitTicks final : public BehaviorTree::BehaviorAction {
public:
    explicit WaitTicks(int ticks) : m_ticks(ticks) {}
    void OnStart() override { m_left = m_ticks; }
    BehaviorTree::NodeStatus Execute() override {
        return m_left-- > 0 ? BehaviorTree::NodeStatus::Running : BehaviorTree::NodeStatus::Success;
    }

private:
    int m_ticks;
    int m_left = 0;
};

// An activity scene's first tree: reports the activity ready after m_ticks ticks. It keeps
// what it resolved, so tests can see which context served it.
class ReadyAfterTicksTree final : public BTE::ComponentBehaviorTree<> {
public:
    int m_ticks = 2;
    std::shared_ptr<NextActivityIsReadyState> ready;
    std::shared_ptr<ILoadNextActivityCommand> loadNextActivity;
    std::shared_ptr<AllLoadedActivitiesList> allLoadedActivities;

protected:
    void Inject(Engine::DiContainer& container) override {
        ComponentBehaviorTree::Inject(container);
        ready = container.Resolve<NextActivityIsReadyState>();
        loadNextActivity = container.Resolve<ILoadNextActivityCommand>();
        allLoadedActivities = container.Resolve<AllLoadedActivitiesList>();
    }
    BehaviorTree::NodePtr Build() override {
        auto flag = ready;
        return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<WaitTicks>(m_ticks),
            std::make_shared<BehaviorTree::ActionNode>([flag] { flag->SetValue(true); })});
    }
};

// A test activity scene in the dispatcher's context; with readyAfter >= 0 its first tree
// reports the activity ready after that many ticks.
inline Engine::SceneBuilder ActivityScene(std::string name, int readyAfter) {
    return [name = std::move(name), readyAfter](Engine::SceneBuildContext& context) {
        ActivityScenes::UseDispatcherContext(context);
        Engine::GameObject& object = context.CreateGameObject(name);
        if (readyAfter >= 0) StartedTree<ReadyAfterTicksTree>(object).m_ticks = readyAfter;
    };
}

// A headless runtime whose application context holds what the game's start-up installs
// there: the shared states, the asset-scene loader with its two queue services running on
// their own instructions, the debug switch and the debug pages' registry. Its scene table has
// the real dispatcher scene and "DebugInfo", and test builders for "Lobby", "LobbyNavigation"
// and "Activity_Main" (the first and the last report ready after two ticks).
// `trace` records "+<scene>" and "-<scene>" for every asset scene the engine reports loaded
// or unloaded, and "changed:<name>" for every write of the current activity.
struct ActivityDispatcherTest : Engine::Testing::EngineTest {
    Engine::SceneManager& scenes = runtime.Scenes();
    Engine::Scene projectContext = scenes.CreateScene("ProjectContext");
    Engine::Ref<EnableDebugMenuState> debugSwitch;
    std::vector<std::string> trace;

    ActivityDispatcherTest() {
        // One made by an earlier test would read that test's freed settings store (the ads
        // page reads the external id when the dispatcher scene starts).
        SolVendar::SDKCore::SetGameServer(nullptr);
        scenes.SetActiveScene(projectContext);
        SharedStateInstaller sharedStates;
        runtime.InstallApplication(sharedStates);
        Analytics::AnalyticsInstaller analytics;
        runtime.InstallApplication(analytics);
        NotificationsInstaller notifications;
        runtime.InstallApplication(notifications);

        Engine::GameObject& services = Engine::GameObject::Create("SceneLoading");
        auto& loader = StartedTree<BTE::Assets::AssetSceneLoaderBehaviorTree>(services);
        Engine::GameObject& unloaderObject = Engine::GameObject::Create("SceneUnloading");
        auto& unloader = StartedTree<BTE::Assets::AssetSceneUnloaderBehaviorTree>(unloaderObject);
        auto& scenesInstaller = services.AddComponent<BTE::Assets::ScenesInstaller>();
        scenesInstaller.m_sceneLoader = Engine::Ref<BTE::Assets::AssetSceneLoaderBehaviorTree>(&loader);
        scenesInstaller.m_sceneUnloader = Engine::Ref<BTE::Assets::AssetSceneUnloaderBehaviorTree>(&unloader);
        runtime.InstallApplication(scenesInstaller);
        runtime.ApplicationContext().Inject(loader);
        runtime.ApplicationContext().Inject(unloader);

        debugSwitch = Engine::Ref<EnableDebugMenuState>(&services.AddComponent<EnableDebugMenuState>());
        auto& debugInstaller = services.AddComponent<EnableDebugMenuInstaller>();
        debugInstaller.m_enableDebugMenuState = debugSwitch;
        runtime.InstallApplication(debugInstaller);
        DebugMenuRegistryInstaller debugMenu; // the registry the dispatcher scene's cheat pages join
        runtime.InstallApplication(debugMenu);

        BTE::Assets::GameSceneTable table;
        ActivityScenes::AddBuilders(table);
        table.SetBuilder("Lobby", ActivityScene("Lobby", 2));
        table.SetBuilder("LobbyNavigation", ActivityScene("LobbyNavigation", -1));
        table.SetBuilder("Activity_Main", ActivityScene("Activity_Main", 2));
        table.RegisterInto(scenes);

        m_changed = App<ICurrentActivityState>()->CurrentActivityChanged([this](const std::optional<std::string>& name) {
            trace.push_back("changed:" + name.value_or("(absent)"));
        });
    }

    ~ActivityDispatcherTest() override { SolVendar::SDKCore::SetGameServer(nullptr); }

    // Loads the dispatcher scene and runs until it is loaded; its tree wakes then.
    void StartDispatcher() {
        scenes.LoadSceneAsync(ActivityScenes::DispatcherScene, Engine::LoadSceneMode::Additive);
        for (int frame = 0; frame < 10 && !scenes.GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded(); ++frame)
            driver.Step();
        ASSERT_TRUE(scenes.GetSceneByName(ActivityScenes::DispatcherScene).IsLoaded());
    }

    template <typename T>
    std::shared_ptr<T> App() {
        return runtime.ApplicationContext().Resolve<T>();
    }
    // The context of an open scene.
    Engine::DiContainer& Context(const std::string& scene) {
        auto container = scenes.GetSceneByName(scene).Container();
        if (!container) throw Engine::InvalidOperationError("scene " + scene + " has no context");
        return *container;
    }
    template <typename T>
    std::shared_ptr<T> Dispatcher() {
        return Context(ActivityScenes::DispatcherScene).Resolve<T>();
    }
    std::vector<std::string> LoadedActivities() {
        std::vector<std::string> names;
        for (const std::string& name : Dispatcher<AllLoadedActivitiesList>()->Value()) names.push_back(name);
        return names;
    }
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

private:
    void Record(const Engine::Scene& scene, char sign) {
        if (BTE::Assets::CatalogueOf(scene.Name()) == BTE::Assets::SceneCatalogue::Asset)
            trace.push_back(std::string(1, sign) + scene.Name());
    }

    Engine::Connection m_loaded =
        scenes.SceneLoaded.Connect([this](Engine::Scene scene, Engine::LoadSceneMode) { Record(scene, '+'); });
    Engine::Connection m_unloaded = scenes.SceneUnloaded.Connect([this](Engine::Scene scene) { Record(scene, '-'); });
    Engine::Connection m_changed;
};

} // namespace Client::Runtime::Testing
