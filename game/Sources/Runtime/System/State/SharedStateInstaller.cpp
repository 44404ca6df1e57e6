/*
 * Registers the run's shared states with the container it is handed and resolves none of them
 * itself. No binding here reads another, so their order carries no meaning. Code that changes one
 * of these states changes it for every other holder of the same instance, in the lobby and on the
 * game field alike.
 */
#include "game/Sources/Runtime/System/State/SharedStateInstaller.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/DebugLoadLevelId.h"
#include "game/Sources/Runtime/Configuration/DownloadReadyStates.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "game/Sources/Runtime/System/State/FirstRunState.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/InitCallSucceeded.h"
#include "game/Sources/Runtime/System/State/LTEAutoShowNumberState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/State/PlaybackSpeedStates.h"

namespace Client::Runtime {

void SharedStateInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<AnyLevelWasPassedState>().AsSingle();
    container.Bind<ChapterProgressState>().AsSingle();
    // All three keys lead to one object, so a write through the class is seen through the
    // read-only view. That view names only a value type, so a second optional text state bound
    // under it would share this key.
    container.Bind<CurrentActivityState, ICurrentActivityState, BehaviorTree::IReadOnlyStateProperty<std::optional<std::string>>>()
        .To<CurrentActivityState>()
        .AsSingle();
    container.Bind<SelectedLobbyNavigationState>().AsSingle();
    // The playback states get their starting values from their own constructors, such as 150 for
    // the fly delay, so no value is set here.
    container.Bind<SpeedUpBlocksRemoveState>().AsSingle();
    container.Bind<SpeedUpFlipsAnimationState>().AsSingle();
    container.Bind<CollectibleFlyDelayState>().AsSingle();
    container.Bind<SpeedUpFlipsDelayState>().AsSingle();
    container.Bind<NumOfLobbyVisitsState>().AsSingle();
    container.Bind<SwipeDetectionState>().AsSingle();
    container.Bind<LTEAutoShowNumberState>().AsSingle();
    container.Bind<NextActivityIsReadyState>().AsSingle();
    container.Bind<ExitToLobbySourceState>().AsSingle();
    container.Bind<InitCallSucceeded>().AsSingle();
    container.Bind<FirstRunState>().AsSingle();
    container.Bind<DownloadConfigurationReadyState>().AsSingle();
    container.Bind<DownloadChaptersReadyState>().AsSingle();
    // The mode is set while this function alone holds the state, so whoever resolves it first
    // already reads Journey.
    auto gameMode = std::make_shared<GameModeState>();
    gameMode->SetValue(GameMode::Journey);
    container.Bind<GameModeState>().FromInstance(gameMode).AsSingle();
    container.Bind<GameFieldEnterSourceState>().AsSingle();
    container.Bind<DebugDailyChallengeLoadLevelId>().AsSingle();
    container.Bind<DebugLoadLevelId>().AsSingle();
    // Keeps the ad break away from popups that must not be covered.
    container.Bind<AdBreakSceneLoadingBlocked>().AsSingle();
}

} // namespace Client::Runtime
