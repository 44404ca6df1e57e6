#pragma once

#include <memory>
#include <vector>

#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsPool.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowGameOverPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/ShowRestartLevelPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/ShowStreakBrokenWarningPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

namespace Client::Runtime {

struct GameFieldPlay;

// Binds, once per board scene: the scene's coins counter registered under the scene's name
// in the application's SoftCurrencyCounterViewStateContainer (when both exist), the turn
// states, the hand generator's states, the level counters (capped by the scene's level when
// one is bound) and level states, the board-size calculation, the pool's spawn and despawn
// commands, the cells factory (the installer's cell template with the current chapter's cell
// template, or the default content template while CurrentChapterState holds none), the
// scene's quit handler, the level-file commands, the level's analytics objects, the
// level-end services (the level file through SaveGameStateCommand and DeleteLevelSaveCommand,
// the profile save, the typed level analytics, the end popups over m_showGameOverPopupTree,
// the restart-level popup over m_showRestartLevelPopupTree, the streak-broken warning over
// m_showStreakBrokenWarningPopupTree, the join-race banner's hide (m_joinRaceNotice) and the
// race's notices of the level-won popup (m_raceNotices), and the exit tree, m_exitToLobbyBehaviorTree when set, as an
// instance), and last the bindings of the game mode (GameModeState: the journey's unless it
// holds another mode), given the hand's slot views. Each load of the scene starts from fresh
// objects; the scene's UsedPowerups and speed-up states shadow the application's. The
// current field model snapshots m_gameFieldView while no turn has stored a model.
class GameFieldInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<CellView> m_cellTemplate;
    Engine::Ref<Engine::GameObject> m_cellContentTemplate;
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<ChipsPool> m_chipsPool; // serves the spawn and despawn commands when set
    std::vector<Engine::Ref<ChipsBankView>> m_bankSlots; // the hand's slots, in slot order
    Engine::Ref<ExitToLobbyBehaviorTree> m_exitToLobbyBehaviorTree;
    Engine::Ref<SoftCurrencyCounterViewState> m_softCurrencyCounterViewState; // the scene's coins counter
    Engine::Ref<GameSceneApplicationQuitHandler> m_gameSceneApplicationQuitHandler;
    // The game-over popup's show tree and its instruction: ILevelEndPopups runs it after a loss.
    Engine::Ref<ShowGameOverPopupBehaviorTree> m_showGameOverPopupTree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_showGameOverPopupInstruction;
    // The restart-level popup's show tree and its instruction: the game-over close runs it.
    Engine::Ref<ShowRestartLevelPopupBehaviorTree> m_showRestartLevelPopupTree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_showRestartLevelPopupInstruction;
    // The streak-broken warning's show tree and its instruction: the game-over close runs it.
    Engine::Ref<ShowStreakBrokenWarningPopupBehaviorTree> m_showStreakBrokenWarningPopupTree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> m_showStreakBrokenWarningPopupInstruction;
    // The race's notices of the level (JoinRaceNotification/): the level-won popup's and the
    // exit's hide of the banner; unset: the same services over no banner, showing nothing.
    std::shared_ptr<IRaceNotices> m_raceNotices;
    std::shared_ptr<IJoinRaceNotice> m_joinRaceNotice;
    // The scene's code-built play, when there is one: its state objects, the hand context and
    // the hand generator are bound as they are, first, and take the place of fresh ones (one
    // object per type in the scene).
    std::shared_ptr<GameFieldPlay> m_play;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameFieldInstaller>(*this); }

private:
    void BindPlay(Engine::DiContainer& container) const;
    // The scene's views that other parts of the game reach: the coins counter, the quit handler.
    void BindSceneViews(Engine::DiContainer& container) const;
    // Pepper-bomb targeting: the rocket targets in flight, the filter factory and the selection
    // (unless the play bound its own selection).
    static void BindPepperBombTargeting(Engine::DiContainer& container);
    // What the win, loss, restart, exit, focus and pause trees ask of other parts of the game.
    void BindLevelEnd(Engine::DiContainer& container) const;
};

} // namespace Client::Runtime
