/*
 * Builds the restart-level and lives popups under one parent and wires their buttons to trees
 * already held in the scene parts. The restart, exit, game-over, streak-warning and rewarded-video
 * entries are read during the call, so they must be filled in first; replacing one later does not
 * reach the buttons.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldSessionPopups.h"

#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime {

void BuildGameFieldSessionPopups(GameFieldSceneParts& parts, Engine::GameObject& popupParent, GameFieldPlay& play,
                                 const GameFieldBoard& board) {
    using Tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>;
    const Tree restartLevel(parts.Restart.Get());
    RestartLevelPopup& restart = parts.RestartPopup;
    // Both popups are built before the wiring because they point at each other: restart's confirm
    // takes lives.Show, and lives' close takes restart.Show.
    restart = RestartLevelPopup::Build(popupParent.GetTransform());
    LivesPopup& lives = parts.Lives;
    lives = LivesPopup::Build(popupParent.GetTransform());

    restart.Confirm->m_restartLevelBehaviorTree = restartLevel;
    restart.Confirm->m_showLivesPopupBehaviorTree = Tree(lives.Show.Get());
    restart.Close->m_gameOverPopupTree = Tree(parts.GameOver.Show.Get());
    restart.Close->m_loseLevelState = play.Lost;

    lives.Refill->m_restartLevelBehaviorTree = restartLevel;
    lives.Refill->m_levelMovesState = play.Moves;
    lives.FreeLife->m_restartLevelBehaviorTree = restartLevel;
    lives.FreeLife->m_levelMovesState = play.Moves;
    lives.FreeLife->m_showRewardedVideoTree = parts.RewardedVideo;
    lives.Close->m_showRestartLevelPopupBehaviorTree = Tree(restart.Show.Get());
    parts.StreakWarning.Hide->m_showRestartLevelPopupBehaviorTree = Tree(restart.Show.Get());
    lives.Home->m_exitToLobbyBehaviorTree = parts.ExitToLobby;

    // The board is const, but its installer is reached through a handle, so these writes change
    // the installer itself.
    board.installer->m_showRestartLevelPopupTree = restart.Show;
    board.installer->m_showRestartLevelPopupInstruction =
        restart.Show->GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
}

} // namespace Client::Runtime
