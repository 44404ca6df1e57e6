#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace Client::Runtime {

void LevelFileCommands::SaveLevel() {
    Record("SaveLevel");
    Engine::Log::Warning("Level save is not available: the level in progress is not written");
}

void LevelFileCommands::DeleteLevel() {
    Record("DeleteLevel");
    if (!m_delete) throw Engine::InvalidOperationError("no level delete command");
    m_delete->Execute();
}

void ProfileSaveCommand::SaveProfile() {
    if (!m_command) throw Engine::InvalidOperationError("no player profile save command");
    m_command->Execute();
}

void LevelEndAnalyticsStandIn::SendGameEnd(LevelEndReason reason) {
    std::string call = "GameEnd:";
    call.append(Engine::Enum::Name(reason));
    Record(std::move(call));
    Engine::Log::Info("Game_End {}", Engine::Enum::Name(reason));
}

void LevelEndAnalyticsStandIn::SendGameStart(LevelPlayStatus status, const std::string& source) {
    std::string call = "GameStart:";
    call.append(Engine::Enum::Name(status)).append(":").append(source);
    Record(std::move(call));
    Engine::Log::Info("Game_Start {} {}", Engine::Enum::Name(status), source);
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
