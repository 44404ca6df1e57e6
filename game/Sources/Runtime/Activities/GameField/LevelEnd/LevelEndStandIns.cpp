#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace Client::Runtime {

void PendingLevelFileCommands::SaveLevel() {
    Record("SaveLevel");
    Engine::Log::Warning("Level save is not available: the level in progress is not written");
}

void PendingLevelFileCommands::DeleteLevel() {
    Record("DeleteLevel");
    if (!m_delete) throw Engine::InvalidOperationError("no level delete command");
    m_delete->Execute();
}

void PlayerProfileSave::SaveProfile() {
    if (!m_command) throw Engine::InvalidOperationError("no player profile save command");
    m_command->Execute();
}

void LevelEndPopupsStandIn::ShowGameOver() {
    Record("GameOverPopup");
    Engine::Log::Info("Game over popup");
}

void LevelEndPopupsStandIn::ShowLevelWon() {
    Record("LevelWonPopup");
    Engine::Log::Info("Level won popup");
}

} // namespace Client::Runtime
