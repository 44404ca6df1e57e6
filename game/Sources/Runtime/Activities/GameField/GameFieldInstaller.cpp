#include "game/Sources/Runtime/Activities/GameField/GameFieldInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "game/Sources/Runtime/Activities/GameField/CellsFactory.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombStandIns.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelCounterStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/PlaybackSpeedStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime {
namespace {

// A level counter capped by the scene's level (none bound: no target).
template <typename TCounter>
void BindCounter(Engine::DiContainer& container) {
    container.Bind<TCounter>()
        .FromMethod([](Engine::DiContainer& scene) { return std::make_shared<TCounter>(scene.TryResolve<LevelConfiguration>()); })
        .AsSingle();
}

} // namespace

void GameFieldInstaller::InstallBindings(Engine::DiContainer& container) {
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
    container.Bind<CalculatedScoreAdditionState>().AsSingle();
    container.Bind<CalculatedWoodAdditionState>().AsSingle();
    container.Bind<CalculatedEggsAdditionState>().AsSingle();
    container.Bind<CalculatedEggsBrownAdditionState>().AsSingle();
    container.Bind<CalculatedSleepingTileAdditionState>().AsSingle();
    container.Bind<GoldenCoinsAdditionState>().AsSingle();
    container.Bind<GemsAdditionState>().AsSingle();
    container.Bind<HeartGemsAdditionState>().AsSingle();
    container.Bind<StarGemsAdditionState>().AsSingle();
    BindCounter<LevelScoreState>(container);
    BindCounter<NumOfRemovedWoodenPlanksState>(container);
    BindCounter<CollectCoinsState>(container);
    BindCounter<CollectGemsState>(container);
    BindCounter<CollectHeartGemsState>(container);
    BindCounter<CollectStarGemsState>(container);
    BindCounter<CollectEggsState>(container);
    BindCounter<CollectEggsBrownState>(container);
    BindCounter<CollectSleepingTileState>(container);
    // Each level starts from the default playback speeds, whatever the debug menu set before.
    container.Bind<SpeedUpBlocksRemoveState>().AsSingle();
    container.Bind<SpeedUpFlipsDelayState>().AsSingle();
    container.Bind<SpeedUpFlipsAnimationState>().AsSingle();
    container.Bind<LevelMovesState>().AsSingle();
    container.Bind<BanksRefreshCountState>().AsSingle();
    container.Bind<UseShuffleState>().AsSingle();
    container.Bind<LoseLevelState>().AsSingle();
    container.Bind<LevelAppearedState>().AsSingle();
    container.Bind<LevelWonState>().AsSingle();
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
            return std::make_shared<CellsFactory>(cell, content, &scene);
        })
        .AsSingle();
    BindPepperBombTargeting(container);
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
