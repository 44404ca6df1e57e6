/*
 * Turns application focus changes into level start and end analytics, once the states that must
 * stay silent are ruled out.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"

#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelBoardChecks.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"

namespace Client::Runtime {

void GameSceneApplicationQuitHandler::OnApplicationFocus(bool focused) {
    if (!GetGameObject().ActiveInHierarchy() || !m_analytics || !m_gameFieldView) return;
    if (LevelBoardChecks::BoardIsFull(*m_gameFieldView)) return;
    // Without this command the targets count as still open, so the event is sent.
    if (m_showFieldChangesCommand && m_showFieldChangesCommand->LevelTargetAchived()) return;
    // The callback captures by reference and must run before this method returns.
    SendLevelAnalytics([&] {
        if (focused)
            m_analytics->SendGameStart(LevelPlayStatus::Continue, "Game_resume");
        else
            m_analytics->SendGameEnd(LevelEndReason::Discontinue);
    });
}

} // namespace Client::Runtime
