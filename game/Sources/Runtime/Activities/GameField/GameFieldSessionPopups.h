#pragma once

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldSceneParts.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"

namespace Client::Runtime {

// The level's session popups over the board, beside the game-over popup: the restart-level
// popup (the game-over close opens it through the installer; its confirm runs the level's
// restart tree, or the lives popup without lives; its close goes back to the game-over popup
// while the level is lost) and the lives popup (refill and free life restart the level, close
// returns to the restart popup, home leaves for the lobby).
void BuildGameFieldSessionPopups(GameFieldSceneParts& parts, Engine::GameObject& popupParent, GameFieldPlay& play,
                                 const GameFieldBoard& board);

} // namespace Client::Runtime
