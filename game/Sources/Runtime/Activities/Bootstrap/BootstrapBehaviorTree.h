#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine::Assets {
class AssetSceneLoader;
}

namespace Client::Runtime {

class ConfigurationsVersionChecker;
class CreateLeaderboardSaveCommand;
class DownloadConfigurationReadyState;
class DownloadGameServerConfigurationsCommand;
class EnableDebugMenuState;
class FirstRunState;
class InitCallSucceeded;
class InitNewPlayerProfileCommand;
class InitializeLiveOpsCommand;
class LiveOpsReadyState;
class PlayerProfile;
class UpdateOldProfileValuesCommand;

// The start-up tree of "System_Bootstrap": a sequence of 23 steps, run once.
// 1 asset bundles not downloaded automatically; 2 frame rate 60; 3, 4 detached loads of
// "System_Audio" and "System_GUI_Camera"; 5 the platform and its bounded init call; 6 the
// configuration download and the live-operations start as two detached runs started in one
// tick, each waited for at most what step 5 left of the one network bound (StartupNetworkBound); 7, 8 the waits for LiveOpsReadyState and DownloadConfigurationReadyState; 9 the
// version check; 10 the new-profile command and FirstRunState true while SessionsCount is 0; 11 the old-profile
// update; 12 the wait for "System_GUI_Camera"; 13 in parallel the leaderboard save,
// "System_Input", "WeeklyQuestsDispatcher", "ActivityDispatcher", the shop preload (detached)
// and the chapters tree followed by "Background"; 14 "Diagnostic_DebugMenu" when the debug
// menu is on; 15 the push permission, asked only while NotDetermined; 16-19 the four start-up
// popups registered; 20 the start counted; 21 the due popups shown with the scene's name;
// 22 LoadDispatchersBehaviorTree detached; 23 "System_Bootstrap" unloaded.
// Steps from 9 on run each under a StartupStep guard: a failure is logged with the step's
// number and the sequence goes on, so 22 and 23 always run. Within 13 a failing child is
// logged with its name and the others run to their end. Detached runs tick every 1000 ms.
class BootstrapBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr int DetachedInterval = 1000;

    // Set by the scene; checked when the component wakes (an unset tree is logged as an error
    // and its step fails).
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_preloadShopTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_loadChaptersTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_loadDispatchersTree;

    // Steps 9 to 11 at once (the version check, the first-start step while SessionsCount is
    // 0, the conversion of old values); a missing command is logged and skipped.
    void RunProfileSteps();

    const std::shared_ptr<InitNewPlayerProfileCommand>& NewProfileCommand() const noexcept { return m_initNewPlayerProfile; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BootstrapBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<ConfigurationsVersionChecker> m_versionChecker;
    std::shared_ptr<InitNewPlayerProfileCommand> m_initNewPlayerProfile;
    std::shared_ptr<UpdateOldProfileValuesCommand> m_updateOldProfileValues;
    std::shared_ptr<InitializeLiveOpsCommand> m_initializeLiveOps;
    std::shared_ptr<CreateLeaderboardSaveCommand> m_createLeaderboardSave;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
    std::shared_ptr<DownloadGameServerConfigurationsCommand> m_downloadConfigurations;
    std::shared_ptr<InitCallSucceeded> m_initCallSucceeded;
    std::shared_ptr<EnableDebugMenuState> m_enableDebugMenu;
    std::shared_ptr<FirstRunState> m_firstRun;
    std::shared_ptr<LiveOpsReadyState> m_liveOpsReady;
    std::shared_ptr<DownloadConfigurationReadyState> m_configurationReady;
};

} // namespace Client::Runtime
