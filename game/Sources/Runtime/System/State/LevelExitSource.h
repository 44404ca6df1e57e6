#pragma once

#include "engine/Core/Enum.h"

namespace Client::Runtime {

// Why the player is back in the lobby.
HEX_ENUM(LevelExitSource, int, (PressHome, 0), (NoLives, 1), (LevelWin, 2), (GameOverDailyChallengeLevel, 3));

} // namespace Client::Runtime
