#include "game/Sources/Runtime/Activities/GameField/GameFieldInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "game/Sources/Runtime/Activities/GameField/CellsFactory.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonBindings.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandStates.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsTargetsState.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/GameModeInstallers.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/RestoreSavedLevelCommand.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/GameModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelCounterStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/PlaybackSpeedStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelUsageStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"
#include "game/Sources/Runtime/Activities/Lobby/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/States/ChapterAssetStates.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/LevelEndAnalytics.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"

namespace Client::Runtime {
namespace {

// A level counter capped by the scene's level (none bound: no target).
template <typename TCounter>
void BindCounter(Engine::DiContainer& container) {
    container.Bind<TCounter>()
        .FromMethod([](Engine::DiContainer& scene) { return std::make_shared<TCounter>(scene.TryResolve<LevelConfiguration>()); })
        .AsSingle();
}

// The level's counters and session flags: fresh ones with every load of the scene.
void BindLevelStates(Engine::DiContainer& container) {
    BindCounter<LevelScoreState>(container);
    BindCounter<NumOfRemovedWoodenPlanksState>(container);
    BindCounter<CollectCoinsState>(container);
    BindCounter<CollectGemsState>(container);
    BindCounter<CollectHeartGemsState>(container);
    BindCounter<CollectStarGemsState>(container);
    BindCounter<CollectEggsState>(container);
    BindCounter<CollectEggsBrownState>(container);
    BindCounter<CollectSleepingTileState>(container);
    container.Bind<LevelMovesState>().AsSingle();
    container.Bind<BanksRefreshCountState>().AsSingle();
    container.Bind<PlayOnUsedState>().AsSingle();
    container.Bind<ReviveUsedState>().AsSingle();
    container.Bind<UseShuffleState>().AsSingle();
    container.Bind<LoseLevelState>().AsSingle();
    container.Bind<LevelAppearedState>().AsSingle();
    container.Bind<GameBoardTutorialTriggerState>().AsSingle();
    container.Bind<IngameBannerPlaceAvailableState>().AsSingle();
    container.Bind<LevelWonState>().AsSingle();
}

// The level's analytics objects. The scene's UsedPowerups shadows the application's for the
// components of the game field.
void BindLevelAnalytics(Engine::DiContainer& container) {
    container.Bind<UsedPowerups>().AsSingle();
    container.Bind<Analytics::LevelStuckCountState>().AsSingle();
    container.Bind<Analytics::AlarmCountState>().AsSingle();
    container.Bind<Analytics::LevelProgressAnalyticsInfo, Engine::IInitializable>().To<Analytics::LevelProgressAnalyticsInfo>().AsSingle();
}

// The hand generator's states; the override writes its name into the scene's debug info.
void BindHandStates(Engine::DiContainer& container) {
    container.Bind<LastHandState>().AsSingle();
    container.Bind<NextHandDebugInfoState>().AsSingle();
    container.Bind<OverrideNextHandState>()
        .FromMethod([](Engine::DiContainer& scene) {
            return std::make_shared<OverrideNextHandState>(scene.TryResolve<NextHandDebugInfoState>());
        })
        .AsSingle();
    container.Bind<StacksTypeState>().AsSingle();
}

// The level in progress: its delete and restore commands.
void BindLevelSave(Engine::DiContainer& container) {
    container.Bind<DeleteLevelSaveCommand>().AsSingle();
    container.Bind<RestoreSavedLevelCommand>().AsSingle();
}

} // namespace

void GameFieldInstaller::InstallBindings(Engine::DiContainer& container) {
    BindSceneViews(container);
    container.Bind<StacksDropCoordinates>().AsSingle();
    container.Bind<ChangedCellsState>().AsSingle();
    container.Bind<PlacedComboStacksState>().AsSingle();
    container.Bind<MovesInfoState>().AsSingle();
    container.Bind<MergeCheckRequestedState>().AsSingle();
    container.Bind<FieldIsReadyState>().AsSingle();
    container.Bind<FieldChangesDisplayInProgressState>().AsSingle();
    container.Bind<FieldChangesResultState>().AsSingle();
    container.Bind<WasMergingOnGameFieldState>().AsSingle();
    container.Bind<AwakeSleepingTileState>().AsSingle();
    container.Bind<HandPowerupStackPreviewCoordinatesState>().AsSingle();
    container.Bind<CalculatedScoreAdditionState>().AsSingle();
    container.Bind<CalculatedWoodAdditionState>().AsSingle();
    container.Bind<CalculatedEggsAdditionState>().AsSingle();
    container.Bind<CalculatedEggsBrownAdditionState>().AsSingle();
    container.Bind<CalculatedSleepingTileAdditionState>().AsSingle();
    container.Bind<GoldenCoinsAdditionState>().AsSingle();
    container.Bind<GemsAdditionState>().AsSingle();
    container.Bind<HeartGemsAdditionState>().AsSingle();
    container.Bind<StarGemsAdditionState>().AsSingle();
    BindLevelStates(container);
    // Each level starts from the default playback speeds, whatever the debug menu set before.
    container.Bind<SpeedUpBlocksRemoveState>().AsSingle();
    container.Bind<SpeedUpFlipsDelayState>().AsSingle();
    container.Bind<SpeedUpFlipsAnimationState>().AsSingle();
    container.Bind<CurrentFieldModeState>()
        .FromMethod([field = m_gameFieldView](Engine::DiContainer&) {
            return std::make_shared<CurrentFieldModeState>([field] {
                FieldModel model;
                if (field) model.FillFromFieldView(*field);
                return model;
            });
        })
        .AsSingle();
    container.Bind<CalculateGameBoardSize>().AsSingle();
    if (m_chipsPool) {
        container.Bind<ISpawnChipsCommand>().FromInstance(std::make_shared<SpawnChipsCommand>(m_chipsPool));
        container.Bind<IDespawnChipsCommand>().FromInstance(std::make_shared<DespawnChipsCommand>(m_chipsPool));
    }
    container.Bind<ICellsFactory>()
        .FromMethod([cell = m_cellTemplate, content = m_cellContentTemplate](Engine::DiContainer& scene) {
            Engine::Ref<Engine::GameObject> chapterContent = content;
            if (const auto chapter = scene.TryResolve<CurrentChapterState>(); chapter && chapter->Value() && chapter->Value()->CellTemplate)
                chapterContent = chapter->Value()->CellTemplate;
            return std::make_shared<CellsFactory>(cell, chapterContent, &scene);
        })
        .AsSingle();
    BindPepperBombTargeting(container);
    BindLevelSave(container);
    BindLevelAnalytics(container);
    BindLevelEnd(container);
    BindHandStates(container);
    // Last: the bindings of the game mode.
    const auto mode = container.TryResolve<GameModeState>();
    if (mode && mode->Value() != GameMode::Journey) container.Install<DailyChallengeGameModeInstaller>(m_bankSlots);
    else container.Install<JourneyGameModeInstaller>(m_bankSlots);
}

void GameFieldInstaller::BindLevelEnd(Engine::DiContainer& container) const {
    container.Bind<ILevelFileCommands>()
        .FromMethod([](Engine::DiContainer& scene) { return std::make_shared<LevelFileCommands>(scene); })
        .AsSingle();
    container.Bind<IProfileSaveCommand>()
        .FromMethod([](Engine::DiContainer& scene) { return std::make_shared<ProfileSaveCommand>(scene); })
        .AsSingle();
    Analytics::LevelEndAnalytics::Bind(container, m_gameFieldView);
    container.Bind<ILevelEndPopups>().To<LevelEndPopupsStandIn>().AsSingle();
    container.Bind<IStreakProgress>().To<StreakProgressStandIn>().AsSingle();
    container.Bind<IJoinRaceNotice>().To<JoinRaceNoticeStandIn>().AsSingle();
    LevelWonBindings::BindPopupServices(container);
    if (m_exitToLobbyBehaviorTree) container.Bind<ExitToLobbyBehaviorTree>().FromInstance(m_exitToLobbyBehaviorTree).AsSingle();
}

void GameFieldInstaller::BindSceneViews(Engine::DiContainer& container) const {
    if (m_softCurrencyCounterViewState) {
        if (const auto counters = container.TryResolve<SoftCurrencyCounterViewStateContainer>())
            counters->AddView(GetScene().Name(), m_softCurrencyCounterViewState);
    }
    if (m_gameSceneApplicationQuitHandler)
        container.Bind<GameSceneApplicationQuitHandler>().FromInstance(m_gameSceneApplicationQuitHandler);
}

void GameFieldInstaller::BindPepperBombTargeting(Engine::DiContainer& container) {
    container.Bind<PepperBombsTargetsState>().AsSingle();
    container.Bind<GetTargetCellsFactory>()
        .FromMethod([](Engine::DiContainer& scene) {
            auto factory = std::make_shared<GetTargetCellsFactory>();
            factory->m_gameplayMechanicsConfigurationProvider = scene.TryResolve<GameplayMechanicsConfigurationProvider>();
            return factory;
        })
        .AsSingle();
    container.Bind<SelectPepperBombTargetCommand>()
        .FromMethod([](Engine::DiContainer& scene) {
            auto command = std::make_shared<SelectPepperBombTargetCommand>();
            command->m_currentFieldModeState = scene.TryResolve<CurrentFieldModeState>();
            command->m_getTargetCellsFactory = scene.TryResolve<GetTargetCellsFactory>();
            command->m_levelConfiguration = scene.TryResolve<LevelConfiguration>();
            return command;
        })
        .AsSingle();
}

} // namespace Client::Runtime
