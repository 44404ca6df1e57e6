/*
 * Routes both application pause and quit into one guarded save of the level in progress.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/SaveGameField.h"

#include <exception>

#include "engine/Core/Log.h"

namespace Client::Runtime {

void SaveGameField::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SaveGameField::OnApplicationQuit() { Save(); }

void SaveGameField::Save() {
    if (!m_saveGameStateCommand) return;
    // Keeps a failed save from throwing out of the pause or quit callback.
    try {
        m_saveGameStateCommand->SaveLevel();
    } catch (const std::exception& e) {
        Engine::Log::Error("Level save failed: {}", e.what());
    }
}

} // namespace Client::Runtime
