/*
 * Hands the game-over tree to its instruction when both refs are set; with either one missing it
 * logs an error and returns before touching them.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverLevelEndPopups.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void GameOverLevelEndPopups::ShowGameOver() {
    if (!m_show || !m_instruction) {
        Engine::Log::Error("The game-over popup is not in the scene; the lost level shows no popup.");
        return;
    }
    m_instruction->Run(m_show->Execute());
}

void GameOverLevelEndPopups::ShowLevelWon() { Engine::Log::Info("Level won popup"); }

} // namespace Client::Runtime
