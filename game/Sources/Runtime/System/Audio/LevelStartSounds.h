#pragma once

#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime::LevelStartSounds {

// The sounds of the board shown at a level start: `GameStartJingle` and
// `GameStartPlayAreaDrop` for a journey level, `DCLevelStart` for a daily-challenge one.
void Play(PlayOneShotEffect& player, GameMode mode);

} // namespace Client::Runtime::LevelStartSounds
