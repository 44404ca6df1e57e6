/*
 * Stands in for the level-end popups by recording each request and then logging it, without
 * opening anything.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndStandIns.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void LevelEndPopupsStandIn::ShowGameOver() {
    Record("GameOverPopup");
    Engine::Log::Info("Game over popup");
}

void LevelEndPopupsStandIn::ShowLevelWon() {
    Record("LevelWonPopup");
    Engine::Log::Info("Level won popup");
}

} // namespace Client::Runtime
