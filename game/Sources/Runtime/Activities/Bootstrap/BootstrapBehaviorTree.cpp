/*
 * Builds the node sequence that takes the application from its bootstrap scene to the unloading of
 * that same scene. Inject fills the collaborators, Awake reports scene references left unset, and
 * Build copies what it finds into nodes, so Inject has to come before Build. An optional
 * collaborator that is absent does not stop the building: its step throws, keeps waiting or does
 * nothing, depending on the step. RunProfileSteps works on the same collaborators but outside the
 * tree, doing the profile work within a single call.
 */
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapBehaviorTree.h"

#include <utility>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StartupNetworkBound.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StartupStep.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Configuration/DownloadReadyStates.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/InitializeLiveOpsCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/InitNewPlayerProfileCommand.h"
#include "game/Sources/Runtime/System/PlayerProfile/UpdateOldProfileValuesCommand.h"
#include "game/Sources/Runtime/System/SDK/PopupManagerBT.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "game/Sources/Runtime/System/State/FirstRunState.h"
#include "game/Sources/Runtime/System/State/InitCallSucceeded.h"
#include "game/Sources/Runtime/System/VersionCheck/ConfigurationsVersionChecker.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeExtensions.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/popups/Popups/GDPRPopup.h"
#include "packages/popups/Popups/GoogleCMPPopup.h"
#include "packages/popups/Popups/IDFAPopup.h"
#include "packages/popups/Popups/PushNotificationsPopup.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
namespace SceneManagerBT = BehaviorTree::Engine::EngineBT::SceneManagerBT;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Sequence;
// Hands the node to a runner of its own, so the step that holds it ends without waiting for the
// node's result. Whatever needs that result has to wait for it separately: step 4 only sets the
// load of "System_GUI_Camera" going, and step 12 polls until the scene is there.
NodePtr Detached(NodePtr node) {
    return BehaviorTree::BehaviorTreeExtensions::EndWithOtherRunner(std::move(node), BootstrapBehaviorTree::DetachedInterval);
}
using Client::Runtime::TreeNodes::WaitUntil;
// The number is only the guard's label, 9 becoming "9". The order of the steps comes from the list
// in Build, so a step that is moved or inserted needs the labels changed by hand.
NodePtr Step(int number, NodePtr node) { return std::make_shared<StartupStep>(std::to_string(number), std::move(node)); }
// A node that raises when run: the step of a missing collaborator fails with its name.
NodePtr Missing(std::string what) {
    // The throw happens when the node runs, not while Build creates it, so the tree is still built
    // whole when a collaborator is missing. The closure owns the text because the parameter is
    // gone by then.
    return Action([what = std::move(what)] { throw Engine::InvalidOperationError("BootstrapBehaviorTree: " + what + " is not set"); });
}
// Additive leaves the loaded scenes in place, among them the one that owns this running tree.
NodePtr AddScene(std::string name) { return SceneManagerBT::LoadSceneAsNode(std::move(name), Engine::LoadSceneMode::Additive); }
// Looks the scene up afresh on each call, so the poll in step 12 notices a load that finishes
// between two ticks.
bool EngineSceneLoaded(const std::string& name) { return Engine::SceneManager::Current().GetSceneByName(name).IsLoaded(); }

} // namespace

// The profile and its two commands come from Resolve, and steps 10 and 11 use them without a null
// check. Everything taken with TryResolve may be null and has a branch for that case where it is
// used. Turning one of the first kind into the second therefore needs a new check in its step.
void BootstrapBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_profile = container.Resolve<PlayerProfile>();
    m_versionChecker = container.TryResolve<ConfigurationsVersionChecker>();
    m_initNewPlayerProfile = container.Resolve<InitNewPlayerProfileCommand>();
    m_updateOldProfileValues = container.Resolve<UpdateOldProfileValuesCommand>();
    m_initializeLiveOps = container.TryResolve<InitializeLiveOpsCommand>();
    m_createLeaderboardSave = container.TryResolve<CreateLeaderboardSaveCommand>();
    m_assetSceneLoader = container.TryResolve<BehaviorTree::Engine::Assets::AssetSceneLoader>();
    m_downloadConfigurations = container.TryResolve<DownloadGameServerConfigurationsCommand>();
    m_initCallSucceeded = container.TryResolve<InitCallSucceeded>();
    m_enableDebugMenu = container.TryResolve<EnableDebugMenuState>();
    m_firstRun = container.TryResolve<FirstRunState>();
    m_liveOpsReady = container.TryResolve<LiveOpsReadyState>();
    m_configurationReady = container.TryResolve<DownloadConfigurationReadyState>();
}

// BuildBootstrap assigns the three references after it has added the component, so they can be
// checked at wake-up but not in a constructor. The check only logs; the tree is built all the
// same.
void BootstrapBehaviorTree::Awake() {
    if (!m_preloadShopTree) Engine::Log::Error("BootstrapBehaviorTree: the shop preload tree is not set");
    if (!m_loadChaptersTree) Engine::Log::Error("BootstrapBehaviorTree: the chapters load tree is not set");
    if (!m_loadDispatchersTree) Engine::Log::Error("BootstrapBehaviorTree: LoadDispatchersBehaviorTree is not set");
}

// No StartupStep guards these calls: an exception from one command reaches the caller, and the
// commands after it do not run.
void BootstrapBehaviorTree::RunProfileSteps() {
    if (m_versionChecker)
        m_versionChecker->Execute();
    else
        Engine::Log::Error("Start-up: no configuration version checker is bound; the check is skipped");
    // Zero sessions means a first start. The flag is set before the command, as in step 10, so
    // whatever the command sets off already finds it true. With SessionsCount at 1 both are
    // skipped.
    if (m_profile && m_profile->SessionsCount == 0) {
        if (m_firstRun) m_firstRun->SetValue(true);
        if (m_initNewPlayerProfile) m_initNewPlayerProfile->Execute();
    }
    // Stands outside the branch above, so it also runs for a new profile, after that profile's own
    // command.
    if (m_updateOldProfileValues) m_updateOldProfileValues->Execute();
}

// The nodes take copies of the shared pointers at this moment; a member replaced later does not
// reach a tree that is already built.
NodePtr BootstrapBehaviorTree::Build() {
    // Called only while Build runs, so its captured this is never used after the call.
    const auto assetLoad = [this](std::string name) -> NodePtr {
        if (!m_assetSceneLoader) return Missing("AssetSceneLoader");
        return m_assetSceneLoader->LoadSceneAsync(std::move(name));
    };
    // Execute returns the component's own tree as a node, which then runs as a part of this one.
    // An unset reference gives a throwing node instead, so the null is never followed.
    const auto tree = [](const Engine::Ref<ComponentBehaviorTree<>>& component, const char* what) -> NodePtr {
        if (!component) return Missing(what);
        return component->Execute();
    };
    // The state is read at each poll, not once here. A null state answers false, just like one
    // that is not ready yet.
    const auto ready = [](auto state) { return [state] { return state && state->Value(); }; };

    // 5 and 6 share one network bound from the init call's wait on: a hung game server leaves
    // the live-operations start and the configuration downloads only what is left of it.
    const auto networkBound = std::make_shared<StartupNetworkBound>();
    // 6: both commands start their work and return at once.
    NodePtr downloadConfigurations =
        m_downloadConfigurations
            ? Action([command = m_downloadConfigurations, networkBound] { command->ExecuteWithin(networkBound->Left()); })
            : Missing("the configuration download command");
    // Left() is called inside the action because the bound is started only in step 5, long after
    // this line has run. Each command gets the whole remainder at its own start, not a share of
    // it, and both closures keep the same bound object alive.
    NodePtr initializeLiveOps = m_initializeLiveOps
                                    ? Action([command = m_initializeLiveOps, networkBound] { command->ExecuteWithin(networkBound->Left()); })
                                    : Missing("InitializeLiveOpsCommand");

    // 13: each child under its own guard, named; the step is failed when any was.
    const auto child = [](const char* name, NodePtr node) { return std::make_shared<StartupStep>(std::string("13 (") + name + ")", std::move(node)); };
    // Only made here; it runs in step 13, after steps 10 and 11 have dealt with the profile.
    NodePtr createLeaderboardSave = m_createLeaderboardSave
                                        ? Action([command = m_createLeaderboardSave, profile = m_profile] { command->Execute(profile); })
                                        : Missing("the leaderboard-save command");
    NodePtr longLivedScenes = std::make_shared<BehaviorTree::Parallel>(NodeList{
        child("leaderboard save", std::move(createLeaderboardSave)),
        child(BootstrapScenes::SystemInput, assetLoad(BootstrapScenes::SystemInput)),
        child(BootstrapScenes::WeeklyQuestsDispatcher, AddScene(BootstrapScenes::WeeklyQuestsDispatcher)),
        child(BootstrapScenes::ActivityDispatcher, AddScene(BootstrapScenes::ActivityDispatcher)),
        child("shop preload", Detached(tree(m_preloadShopTree, "the shop preload tree"))),
        // "Background" (and the first activity after it) loads whatever the chapters load gave.
        child(BootstrapScenes::Background,
              Sequence({std::make_shared<StartupStep>("13 (the chapters load)", tree(m_loadChaptersTree, "the chapters load tree")),
                        AddScene(BootstrapScenes::Background)})),
    });

    // Taken as a string while the scene is certainly there: steps 21 and 23 need the name and then
    // do not have to reach back to this component.
    const std::string ownScene = GetScene().Name();
    // These copies let the closures capture what they use instead of this. In step 14 a null
    // debug-menu state counts as off: the condition succeeds and the selector stops before it
    // loads the menu scene.
    auto debugMenu = m_enableDebugMenu;
    auto profile = m_profile;
    auto newProfile = m_initNewPlayerProfile;
    auto updateOldProfile = m_updateOldProfileValues;
    auto versionChecker = m_versionChecker;
    using PermissionStatus = SVSDKBT::PushNotifications::PermissionStatus;
    // Fetched once, but its value is read when step 15 runs. Any status other than NotDetermined
    // satisfies the condition, so the selector never reaches the request.
    auto permission = SVSDKBT::PushNotifications::PermissionStatusProperty();

    // The order carries the dependencies: 5 starts the bound that 6 spends, 7 and 8 wait for what
    // 6 began, and 23 comes last because it unloads the scene this sequence belongs to.
    return Sequence({
        Step(1, Action([] { SolVendar::SDK::AssetBundles().AutoDownload = false; })),
        Step(2, Action([] { BehaviorTree::Engine::EngineBT::ApplicationBT::TargetFrameRateAsProperty()->SetValue(60); })),
        Step(3, Detached(assetLoad(BootstrapScenes::SystemAudio))),
        Step(4, Detached(assetLoad(BootstrapScenes::SystemGuiCamera))),
        Step(5, Sequence({Action([networkBound] { networkBound->Start(); }),
                          m_initCallSucceeded ? SVSDKBT::Init(m_initCallSucceeded) : Missing("InitCallSucceeded")})),
        Step(6, std::make_shared<BehaviorTree::Parallel>(NodeList{Detached(std::move(downloadConfigurations)),
                                                                  Detached(std::move(initializeLiveOps))})),
        Step(7, WaitUntil(ready(m_liveOpsReady))),
        Step(8, WaitUntil(ready(m_configurationReady))),
        Step(9, Action([versionChecker] {
                 // Throwing rather than returning lets the guard record step 9 as failed; the
                 // sequence then goes on to step 10.
                 if (!versionChecker) throw Engine::InvalidOperationError("no configuration version checker is bound");
                 versionChecker->Execute();
             })),
        Step(10, Action([profile, newProfile, firstRun = m_firstRun] {
                 // Read when the step runs, not when the tree is built. A profile with, say, 3
                 // sessions leaves here, and the step ends without touching the flag or the
                 // profile.
                 if (profile->SessionsCount != 0) return;
                 if (firstRun) firstRun->SetValue(true);
                 newProfile->Execute();
             })),
        Step(11, Action([updateOldProfile] { updateOldProfile->Execute(); })),
        Step(12, WaitUntil([] { return EngineSceneLoaded(BootstrapScenes::SystemGuiCamera); })),
        std::make_shared<StartupStep>("13", std::move(longLivedScenes)),
        Step(14, std::make_shared<BehaviorTree::Selector>(NodeList{
                     std::make_shared<BehaviorTree::ConditionNode>([debugMenu] { return !debugMenu || !debugMenu->Value(); }),
                     AddScene(BootstrapScenes::DebugMenu)})),
        Step(15, std::make_shared<BehaviorTree::Selector>(NodeList{
                     std::make_shared<BehaviorTree::ConditionNode>(
                         [permission] { return permission->Value() != PermissionStatus::NotDetermined; }),
                     std::make_shared<BehaviorTree::AlwaysSuccess>(SVSDKBT::PushNotifications::AskForPermissions())})),
        Step(16, PopupManagerBT::RegisterPopupAsNode(std::make_shared<SolVendar::Popups::GDPRPopup>())),
        Step(17, PopupManagerBT::RegisterPopupAsNode(std::make_shared<SolVendar::Popups::PushNotificationsPopup>())),
        Step(18, PopupManagerBT::RegisterPopupAsNode(std::make_shared<SolVendar::Popups::IDFAPopup>())),
        Step(19, PopupManagerBT::RegisterPopupAsNode(std::make_shared<SolVendar::Popups::GoogleCMPPopup>())),
        Step(20, PopupManagerBT::IncrementAppStartCountAsNode()),
        Step(21, PopupManagerBT::ShowPopupsAsNode(ownScene)),
        Step(22, Detached(tree(m_loadDispatchersTree, "LoadDispatchersBehaviorTree"))),
        Step(23, SceneManagerBT::UnloadSceneAsNode(ownScene)),
    });
}

} // namespace Client::Runtime
