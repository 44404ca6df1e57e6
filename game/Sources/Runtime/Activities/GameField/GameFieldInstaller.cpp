/*
 * Fills the scene's dependency container with the objects a board level runs on. Objects of a
 * code-built play go in first, and the helpers that follow check the container's own bindings, so
 * they add fresh objects just for the types the play left out. Factory methods resolve their
 * collaborators from the scene container, which lets a play's state and a fresh one be used
 * interchangeably. Views, trees and templates come from the installer's fields, which therefore
 * have to be set before installation. The game mode is read once, at the end, to choose the final
 * set of bindings.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/Analytics/LevelEndAnalytics.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "game/Sources/Runtime/Activities/GameField/CellsFactory.h"
#include "game/Sources/Runtime/Activities/GameField/ChapterCellContent.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotice.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/RaceNotices.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/GameModeInstallers.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/RestoreSavedLevelCommand.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonBindings.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsTargetsState.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelResultDispatchers.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverLevelEndPopups.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupOpener.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupOpener.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "game/Sources/Runtime/System/State/PlaybackSpeedStates.h"

namespace Client::Runtime {
namespace {

// A fresh object per load of the scene, unless the scene's play bound its own already.
template <typename T>
void Single(Engine::DiContainer& container) {
    // The test looks at the container's own bindings, so an object bound for the whole application
    // does not count: the scene still gets its own, and that one shadows the application's.
    if (!container.HasOwnBinding<T>()) container.Bind<T>().AsSingle();
}

// Binds the play's object as it is (one object per type in the scene).
template <typename T>
void Given(Engine::DiContainer& container, std::shared_ptr<T> instance) {
    // A null pointer binds nothing, which leaves the type open for the fresh object a later Single
    // or BindCounter call provides. There is no check for an existing binding here, so a type must
    // not be given twice.
    if (instance) container.Bind<T>().FromInstance(std::move(instance));
}

// A level counter capped by the scene's level (none bound: no target).
template <typename TCounter>
void BindCounter(Engine::DiContainer& container) {
    // A counter the play has already bound stays as it is, with the target it was built with; the
    // scene's level is not applied to it.
    if (container.HasOwnBinding<TCounter>()) return;
    // The level is looked up inside the method rather than captured during installation. Without a
    // bound level the constructor receives null.
    container.Bind<TCounter>()
        .FromMethod([](Engine::DiContainer& scene) { return std::make_shared<TCounter>(scene.TryResolve<LevelConfiguration>()); })
        .AsSingle();
}

// The level's counters and session flags: fresh ones with every load of the scene.
void BindLevelStates(Engine::DiContainer& container) {
    // Counters that take the level in their constructor go through BindCounter; the plain states
    // further down are default-made by Single. A new state whose target depends on the level
    // belongs in the first group.
    BindCounter<LevelScoreState>(container);
    BindCounter<NumOfRemovedWoodenPlanksState>(container);
    BindCounter<CollectCoinsState>(container);
    BindCounter<CollectGemsState>(container);
    BindCounter<CollectHeartGemsState>(container);
    BindCounter<CollectStarGemsState>(container);
    BindCounter<CollectEggsState>(container);
    BindCounter<CollectEggsBrownState>(container);
    BindCounter<CollectSleepingTileState>(container);
    Single<LevelMovesState>(container);
    Single<BanksRefreshCountState>(container);
    Single<PlayOnUsedState>(container);
    Single<ReviveUsedState>(container);
    Single<UseShuffleState>(container);
    Single<LoseLevelState>(container);
    Single<LevelAppearedState>(container);
    Single<GameBoardTutorialTriggerState>(container);
    Single<IngameBannerPlaceAvailableState>(container);
    Single<LevelWonState>(container);
}

// The level's analytics objects. The scene's UsedPowerups shadows the application's for the
// components of the game field.
void BindLevelAnalytics(Engine::DiContainer& container) {
    Single<UsedPowerups>(container);
    Single<Analytics::LevelStuckCountState>(container);
    Single<Analytics::AlarmCountState>(container);
    // One object is bound under two types: its own, for those who read or update it, and
    // IInitializable, for the container's initialization pass. Single would bind the concrete type
    // alone, so the object would not be found as an initializable.
    container.Bind<Analytics::LevelProgressAnalyticsInfo, Engine::IInitializable>().To<Analytics::LevelProgressAnalyticsInfo>().AsSingle();
}

// The hand generator's states; the override writes its name into the scene's debug info.
void BindHandStates(Engine::DiContainer& container) {
    Single<LastHandState>(container);
    Single<NextHandDebugInfoState>(container);
    if (!container.HasOwnBinding<OverrideNextHandState>())
        container.Bind<OverrideNextHandState>()
            .FromMethod([](Engine::DiContainer& scene) {
                // Resolving from the scene hands over the debug info bound just above, or the
                // play's when it supplied one, so the override writes to the same object that
                // other readers in the scene see.
                return std::make_shared<OverrideNextHandState>(scene.TryResolve<NextHandDebugInfoState>());
            })
            .AsSingle();
    Single<StacksTypeState>(container);
}

// The level in progress: its delete and restore commands.
void BindLevelSave(Engine::DiContainer& container) {
    Single<DeleteLevelSaveCommand>(container);
    Single<RestoreSavedLevelCommand>(container);
}

} // namespace

// Order matters at both ends. BindPlay has to precede the Single and BindCounter calls, because
// they decide by what is already bound; run later, it would add second bindings for the same
// types. The mode's installer comes after everything the modes share.
void GameFieldInstaller::InstallBindings(Engine::DiContainer& container) {
    if (m_play) BindPlay(container);
    BindSceneViews(container);
    // From here on each Single is a fallback. A play that sets only some of its states keeps those
    // and gets fresh objects for the rest.
    Single<StacksDropCoordinates>(container);
    Single<ChangedCellsState>(container);
    Single<PlacedComboStacksState>(container);
    Single<MovesInfoState>(container);
    Single<MergeCheckRequestedState>(container);
    Single<FieldIsReadyState>(container);
    Single<FieldChangesDisplayInProgressState>(container);
    Single<FieldChangesResultState>(container);
    Single<WasMergingOnGameFieldState>(container);
    Single<AwakeSleepingTileState>(container);
    Single<HandPowerupStackPreviewCoordinatesState>(container);
    Single<CalculatedScoreAdditionState>(container);
    Single<CalculatedWoodAdditionState>(container);
    Single<CalculatedEggsAdditionState>(container);
    Single<CalculatedEggsBrownAdditionState>(container);
    Single<CalculatedSleepingTileAdditionState>(container);
    Single<GoldenCoinsAdditionState>(container);
    Single<GemsAdditionState>(container);
    Single<HeartGemsAdditionState>(container);
    Single<StarGemsAdditionState>(container);
    BindLevelStates(container);
    // Each level starts from the default playback speeds, whatever the debug menu set before.
    Single<SpeedUpBlocksRemoveState>(container);
    Single<SpeedUpFlipsDelayState>(container);
    Single<SpeedUpFlipsAnimationState>(container);
    if (!container.HasOwnBinding<CurrentFieldModeState>())
        container.Bind<CurrentFieldModeState>()
            .FromMethod([field = m_gameFieldView](Engine::DiContainer&) {
                return std::make_shared<CurrentFieldModeState>([field] {
                    // Each call reads the view anew and builds a separate model, so the snapshot
                    // shows the board as it is at that moment. With no view set, the result is a
                    // default-constructed model.
                    FieldModel model;
                    if (field) model.FillFromFieldView(*field);
                    return model;
                });
            })
            .AsSingle();
    Single<CalculateGameBoardSize>(container);
    // Both commands work on the same pool, so chips go back to where they were taken from. Without
    // a pool neither command is bound here.
    if (m_chipsPool) {
        container.Bind<ISpawnChipsCommand>().FromInstance(std::make_shared<SpawnChipsCommand>(m_chipsPool));
        container.Bind<IDespawnChipsCommand>().FromInstance(std::make_shared<DespawnChipsCommand>(m_chipsPool));
    }
    container.Bind<ICellsFactory>()
        .FromMethod([cell = m_cellTemplate, content = m_cellContentTemplate](Engine::DiContainer& scene) {
            Engine::Ref<Engine::GameObject> chapterContent = content;
            // The chapter is looked up when the factory is made, not at installation, and the
            // resulting content is then fixed for this factory.
            const auto chapter = scene.TryResolve<CurrentChapterState>();
            // All four conditions must hold before the chapter's template is used. With default
            // content set but no chapter state, no current chapter or no template in it, the
            // default is kept. The default content is tested as well because Make dereferences it;
            // when it is null the factory gets null, even if the chapter has a template.
            if (content && chapter && chapter->Value() && chapter->Value()->ChapterCellTemplate)
                chapterContent = ChapterCellContent::Make(*content, *chapter->Value()->ChapterCellTemplate);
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
    // A missing mode state and GameMode::Journey both lead to the journey installer; every other
    // value, not just a daily challenge, takes this branch. Both installers receive the same
    // slots, in slot order.
    if (mode && mode->Value() != GameMode::Journey) container.Install<DailyChallengeGameModeInstaller>(m_bankSlots);
    else container.Install<JourneyGameModeInstaller>(m_bankSlots);
}

// Objects that need just the installer's fields are built at once as instances, while those that
// need other services use FromMethod and resolve them from the scene.
void GameFieldInstaller::BindLevelEnd(Engine::DiContainer& container) const {
    container.Bind<ILevelFileCommands>()
        .FromMethod([](Engine::DiContainer& scene) { return std::make_shared<LevelFileCommands>(scene); })
        .AsSingle();
    container.Bind<IProfileSaveCommand>()
        .FromMethod([](Engine::DiContainer& scene) { return std::make_shared<ProfileSaveCommand>(scene); })
        .AsSingle();
    Analytics::LevelEndAnalytics::Bind(container, m_gameFieldView);
    // The tree and its instruction are passed by value at this point, so assigning the installer's
    // fields after installation has no effect on the popup service.
    container.Bind<ILevelEndPopups>()
        .FromInstance(std::make_shared<GameOverLevelEndPopups>(m_showGameOverPopupTree, m_showGameOverPopupInstruction))
        .AsSingle();
    container.Bind<IRestartLevelPopup>()
        .FromInstance(std::make_shared<RestartLevelPopupOpener>(m_showRestartLevelPopupTree, m_showRestartLevelPopupInstruction))
        .AsSingle();
    // The warning is given the restart popup service bound just above, not a tree of its own for
    // restarting. The profile and streak configuration are looked up with TryResolve, so either
    // may arrive as null.
    container.Bind<IStreakBrokenWarningPopup>()
        .FromMethod([show = m_showStreakBrokenWarningPopupTree, instruction = m_showStreakBrokenWarningPopupInstruction](Engine::DiContainer& scene) {
            return std::make_shared<StreakBrokenWarningPopupOpener>(show, instruction, scene.TryResolve<IRestartLevelPopup>(),
                                                                    scene.TryResolve<PlayerProfile>(),
                                                                    scene.TryResolve<StreaksConfigurationProvider>());
        })
        .AsSingle();
    // The fallback object means that code resolving this interface gets a working service even in
    // a scene without a banner. The race notices on the next line follow the same rule.
    container.Bind<IJoinRaceNotice>().FromInstance(m_joinRaceNotice ? m_joinRaceNotice : std::make_shared<JoinRaceNotice>()).AsSingle();
    container.Bind<IRaceNotices>().FromInstance(m_raceNotices ? m_raceNotices : std::make_shared<RaceNotices>()).AsSingle();
    LevelWonBindings::BindPopupServices(container);
    // There is no fallback for the exit tree: when the field is unset, this installer adds no
    // binding, and code that needs the tree has to cope with its absence.
    if (m_exitToLobbyBehaviorTree) container.Bind<ExitToLobbyBehaviorTree>().FromInstance(m_exitToLobbyBehaviorTree).AsSingle();
}

// Dereferences m_play without a test, so the caller checks it first. The container shares
// ownership of each object with the play, which means that changes made by either side are seen by
// both. A new state in the play needs a line here, or the scene would work on a different object
// from the play's.
void GameFieldInstaller::BindPlay(Engine::DiContainer& container) const {
    GameFieldPlay& p = *m_play;
    const FieldChangesPlaybackStates& s = p.States;
    Given(container, s.InProgress);
    Given(container, s.FieldIsReady);
    Given(container, s.PlacedComboStacks);
    Given(container, s.SpeedUpBlocksRemove);
    Given(container, s.SpeedUpFlipsDelay);
    Given(container, s.SpeedUpFlipsAnimation);
    Given(container, s.CollectibleFlyDelay);
    Given(container, s.Score);
    Given(container, s.Wood);
    Given(container, s.Eggs);
    Given(container, s.EggsBrown);
    Given(container, s.SleepingTiles);
    Given(container, s.Coins);
    Given(container, s.Gems);
    Given(container, s.HeartGems);
    Given(container, s.StarGems);
    Given(container, s.ScoreAddition);
    Given(container, s.WoodAddition);
    Given(container, s.EggsAddition);
    Given(container, s.EggsBrownAddition);
    Given(container, s.SleepingTileAddition);
    Given(container, s.CoinsAddition);
    Given(container, s.GemsAddition);
    Given(container, s.HeartGemsAddition);
    Given(container, s.StarGemsAddition);
    Given(container, s.PepperBombsTargets);
    Given(container, p.Drops);
    Given(container, p.ChangedCells);
    Given(container, p.MovesInfo);
    Given(container, p.MergeCheckRequested);
    Given(container, p.Result);
    Given(container, p.WasMerging);
    Given(container, p.AwakeSleepingTile);
    Given(container, p.FieldModel);
    Given(container, p.Moves);
    Given(container, p.Brc);
    Given(container, p.UseShuffle);
    Given(container, p.Lost);
    Given(container, p.Appeared);
    Given(container, p.Won);
    Given(container, p.LastHand);
    Given(container, p.NextHandDebugInfo);
    Given(container, p.OverrideNextHand);
    Given(container, p.ReviveUsed);
    Given(container, p.PlayOnUsed);
    Given(container, p.UsedRevive);
    Given(container, p.UsedPlayOn);
    Given(container, p.Banks);
    Given(container, p.PepperTargets);
    // The factory is taken from the play's own selection because BindPepperBombTargeting returns
    // before binding one when a selection is already present. Anything else that resolves the
    // factory thus shares the one the selection uses.
    if (p.PepperTargets) Given(container, p.PepperTargets->m_getTargetCellsFactory);
    Given(container, p.HandPowerup.Preview);
    Given(container, p.HandPowerup.Used);
    // The hand generator and what it reads.
    Given(container, p.Hand.Context);
    Given(container, p.Hand.StacksType);
    Given(container, p.Hand.Inject);
    Given(container, p.Hand.Generator);
}

void GameFieldInstaller::BindSceneViews(Engine::DiContainer& container) const {
    // The counter is not bound in the scene. It is added to a container resolved from outside this
    // installer, keyed by the scene's name, and the step is skipped if either of the two is
    // missing.
    if (m_softCurrencyCounterViewState) {
        if (const auto counters = container.TryResolve<SoftCurrencyCounterViewStateContainer>())
            counters->AddView(GetScene().Name(), m_softCurrencyCounterViewState);
    }
    // The same handler answers to both types, so code that knows just LevelQuitHandler reaches
    // this scene's object.
    if (m_gameSceneApplicationQuitHandler)
        container.Bind<GameSceneApplicationQuitHandler, LevelQuitHandler>().FromInstance(m_gameSceneApplicationQuitHandler);
}

void GameFieldInstaller::BindPepperBombTargeting(Engine::DiContainer& container) {
    // Placed before the early return, because a play may bring its own selection without the state
    // that holds the targets in flight.
    Single<PepperBombsTargetsState>(container);
    if (container.HasOwnBinding<SelectPepperBombTargetCommand>()) return; // the play's
    // Reached when the play bound no selection, so the factory and the command below are added as
    // a pair.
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
            // Fields are filled by hand from the scene. The field model is the play's if it bound
            // one, otherwise the one that snapshots the view, and the factory is the single one
            // bound above.
            command->m_currentFieldModeState = scene.TryResolve<CurrentFieldModeState>();
            command->m_getTargetCellsFactory = scene.TryResolve<GetTargetCellsFactory>();
            command->m_levelConfiguration = scene.TryResolve<LevelConfiguration>();
            return command;
        })
        .AsSingle();
}

} // namespace Client::Runtime
