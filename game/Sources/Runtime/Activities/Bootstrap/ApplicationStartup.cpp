/*
 * Brings the application up: clears stale temporary files, installs the services, registers the
 * scenes and begins loading the bootstrap scene. The order counts, since a scene has to be
 * registered before it is loaded and its objects may need the bound services.
 * InstallApplicationContext first creates the service components in a project scene, then binds
 * them and the plain installers as one list, and last injects the scene loader and unloader from
 * the finished context.
 */
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"

#include <utility>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Bootstrap/PlayerProfileInstaller.h"
#include "game/Sources/Runtime/Activities/Bots/BotsInstaller.h"
#include "game/Sources/Runtime/Activities/Cheats/DebugMenuRegistryInstaller.h"
#include "game/Sources/Runtime/Activities/Cheats/EnableDebugMenuInstaller.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/DailyChallengeInstaller.h"
#include "game/Sources/Runtime/Activities/GameServer/GameServerInstaller.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardConfigurationInstaller.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "game/Sources/Runtime/Activities/PiggyBank/PiggyBankInstaller.h"
#include "game/Sources/Runtime/Activities/Race/RaceFeatureInstaller.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsInstaller.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupInstaller.h"
#include "game/Sources/Runtime/Activities/Streak/StreakServiceInstaller.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsInstaller.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelFeatureInstaller.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/System/API/Chapters/ChaptersCommandsInstaller.h"
#include "game/Sources/Runtime/System/Ads/AdsInstaller.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsInstaller.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundleManagerInstaller.h"
#include "game/Sources/Runtime/System/Configuration/GameConfigurationInstaller.h"
#include "game/Sources/Runtime/System/Connection/InternetReachabilityInstaller.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInstaller.h"
#include "game/Sources/Runtime/System/Notifications/NotificationsInstaller.h"
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseInstaller.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "game/Sources/Runtime/System/State/SharedStateInstaller.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "game/Sources/Runtime/System/VersionCheck/ConfigurationCoincidenceCheckerInstaller.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneUnloaderBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "packages/behaviortree-engine/Assets/ScenesInstaller.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime::ApplicationStartup {

namespace {

namespace BTE = BehaviorTree::Engine;

// Installers in order, bound together; the runtime resolves the non-lazy bindings after.
class InOrder final : public Engine::IInstaller {
public:
    // Not owned. Each pointer must stay valid until InstallBindings has run, which holds because
    // the list is used inside the function that creates the installers.
    std::vector<Engine::IInstaller*> installers;
    void InstallBindings(Engine::DiContainer& container) override {
        // All write into the same container, so an installer that asks HasBinding sees what those
        // before it in the list have bound.
        for (Engine::IInstaller* installer : installers) installer->InstallBindings(container);
    }
};

// The win streak's chest pictures, one set for every screen that draws a chest.
class StreakChestIconsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<StreakChestIcons>().FromMethod([](Engine::DiContainer&) { return StreakChestIcons::BuiltIn(); }).AsSingle();
    }
};

// The league trophies the league screen draws.
class LeagueTrophiesInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        // A collection bound earlier wins; the built-in one only fills the gap.
        if (!container.HasBinding<LeaderboardLeagueTrophyCollection>())
            container.Bind<LeaderboardLeagueTrophyCollection>().FromInstance(LeaderboardLeagueTrophyCollection::BuiltIn());
    }
};

// The avatars every screen draws from, the ones the bots take theirs from.
class AvatarsInstaller final : public Engine::IInstaller {
public:
    // The collection is handed in, not made here, because the bots and the leaderboard save are
    // given the same one.
    explicit AvatarsInstaller(std::shared_ptr<AvatarsCollection> avatars) : m_avatars(std::move(avatars)) {}
    void InstallBindings(Engine::DiContainer& container) override {
        // The guard keeps an earlier binding in place instead of adding a second one for the type.
        if (!container.HasBinding<AvatarsCollection>()) container.Bind<AvatarsCollection>().FromInstance(m_avatars);
    }

private:
    std::shared_ptr<AvatarsCollection> m_avatars;
};

} // namespace

// Options is taken by value because its analytics and liveOps parts are moved into their
// installers; neither can be read from it afterwards.
void InstallApplicationContext(Engine::Runtime& runtime, Options options) {
    Engine::SceneManager& scenes = runtime.Scenes();
    Engine::Scene project = scenes.CreateScene("ProjectContext");
    // Read before the switch below so that it can be put back. It may be invalid, when no scene is
    // active yet.
    const Engine::Scene active = scenes.GetActiveScene();
    // The service objects are created without a parent, so the project scene is made the active
    // one while they are created, to receive them in place of the scene that was active before.
    scenes.SetActiveScene(project);
    Engine::GameObject& services = Engine::GameObject::Create("SceneLoading");
    // The loader and the unloader are created before the container has its bindings, so they
    // cannot get their services yet; the end of the function sees to that.
    auto& loader = StartedTree<BTE::Assets::AssetSceneLoaderBehaviorTree>(services);
    Engine::GameObject& unloaderObject = Engine::GameObject::Create("SceneUnloading");
    auto& unloader = StartedTree<BTE::Assets::AssetSceneUnloaderBehaviorTree>(unloaderObject);
    // This installer and the debug menu's are components of an object, unlike the ones below,
    // which are locals. They therefore do not end with the function.
    auto& scenesInstaller = services.AddComponent<BTE::Assets::ScenesInstaller>();
    scenesInstaller.m_sceneLoader = Engine::Ref<BTE::Assets::AssetSceneLoaderBehaviorTree>(&loader);
    scenesInstaller.m_sceneUnloader = Engine::Ref<BTE::Assets::AssetSceneUnloaderBehaviorTree>(&unloader);
    auto& debugSwitch = services.AddComponent<EnableDebugMenuState>();
    auto& debugInstaller = services.AddComponent<EnableDebugMenuInstaller>();
    debugInstaller.m_enableDebugMenuState = Engine::Ref<EnableDebugMenuState>(&debugSwitch);
    // When no scene was active before, the project scene stays the active one.
    if (active.IsValid()) scenes.SetActiveScene(active);

    // From here on the installers are locals, destroyed when the function returns. A binding that
    // is used later must not refer back to its installer; what it needs has to be copied or
    // shared.
    SharedStateInstaller sharedStates;
    Analytics::AnalyticsInstaller analytics;
    analytics.Outlets = std::move(options.analytics);
    GameServerInstaller gameServer;
    GetCachedInitCallResponseInstaller cachedInitCall;
    InternetReachabilityInstaller reachability;
    LiveOpsInstaller liveOps(std::move(options.liveOps));
    PiggyBankInstaller piggyBank;
    DailyChallengeInstaller dailyChallenge;
    PlayerProfileInstaller profile;
    GameConfigurationInstaller configuration;
    AssetBundleManagerInstaller assetBundles;
    ChaptersCommandsInstaller chaptersCommands;
    // One collection goes to the container, the bots and the leaderboard save, so all three work
    // from the same avatars.
    const std::shared_ptr<AvatarsCollection> avatars = AvatarsCollection::BuiltIn();
    AvatarsInstaller avatarsInstaller(avatars);
    LeagueTrophiesInstaller leagueTrophies;
    BotsInstaller bots(avatars);
    RaceFeatureInstaller race;
    // MakeProvider is passed as a function and not called here, which leaves the time of the call
    // to the installer.
    LeaderboardSaveInstaller leaderboardSave(avatars, LeaderboardConfigurationInstaller::MakeProvider);
    LeaderboardConfigurationInstaller leaderboardConfiguration;
    StreakServiceInstaller streak;
    StreakChestIconsInstaller streakChestIcons;
    WeeklyQuestsInstaller weeklyQuests;
    WinnersWheelFeatureInstaller winnersWheel;
    ConfigurationCoincidenceCheckerInstaller versionChecker;
    NotificationsInstaller notifications;
    SoftCurrencyInstaller softCurrency;
    AdsInstaller ads;
    SettingsPopupInstaller settingsPopup;
    RateUsInstaller rateUs;
    DebugMenuRegistryInstaller debugMenuRegistry;

    InOrder all;
    // The order of this list, not that of the declarations above, decides the order of binding:
    // profile is declared before bots but bound after them. A new installer has to be added here
    // as well, because one that is only declared binds nothing.
    all.installers = {&sharedStates,   &analytics,       &gameServer,    &cachedInitCall,     &reachability,
                      &scenesInstaller, &debugInstaller, &debugMenuRegistry, &liveOps, &piggyBank, &avatarsInstaller, &leagueTrophies, &bots, &race, &notifications,      &softCurrency,
                      &dailyChallenge, &profile,      &configuration, &assetBundles, &chaptersCommands, &leaderboardSave,    &leaderboardConfiguration,
                      &streak, &streakChestIcons, &weeklyQuests, &winnersWheel, &versionChecker, &ads, &settingsPopup, &rateUs};
    // Binds the whole list in one call. It has to come before the two injections below, which draw
    // on the application context, and while the local installers still exist.
    runtime.InstallApplication(all);
    // The bindings now exist, so the two trees created before them can be given their services.
    runtime.ApplicationContext().Inject(loader);
    runtime.ApplicationContext().Inject(unloader);
}

void RegisterScenes(Engine::Runtime& runtime) {
    // The table is a local that gathers the builders; it has to be filled before RegisterInto
    // passes them to the scene manager.
    BTE::Assets::GameSceneTable table;
    BootstrapScenes::AddBuilders(table);
    table.RegisterInto(runtime.Scenes());
}

std::shared_ptr<Engine::AsyncOperation> Start(Engine::Runtime& runtime, Options options) {
    // Writes that a killed process left half done; nothing reads them.
    Engine::AtomicFile::RemoveStaleTemporariesUnder(runtime.App().PersistentDataPath());
    // Moves options away, so nothing further down may use it. The services are bound before a
    // scene is loaded, so that they are there when the scene's objects ask for them.
    InstallApplicationContext(runtime, std::move(options));
    RegisterScenes(runtime);
    // Additive, so the project scene with the loader and the unloader stays loaded beside the
    // bootstrap scene. The load is only begun here; the caller follows it through the returned
    // operation.
    return runtime.Scenes().LoadSceneAsync(BootstrapScenes::Bootstrap, Engine::LoadSceneMode::Additive);
}

} // namespace Client::Runtime::ApplicationStartup
