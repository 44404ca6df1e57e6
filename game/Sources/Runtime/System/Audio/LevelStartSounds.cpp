/*
 * Chooses the sounds of a level start by game mode and plays them on the caller's player.
 */
#include "game/Sources/Runtime/System/Audio/LevelStartSounds.h"

namespace Client::Runtime::LevelStartSounds {

void Play(PlayOneShotEffect& player, GameMode mode) {
    using Sfx = PlayOneShotEffect::SoundEffect;
    // Any mode other than DailyChallenge gets the two journey sounds.
    if (mode == GameMode::DailyChallenge) {
        player.Play(Sfx::DCLevelStart);
        return;
    }
    player.Play(Sfx::GameStartJingle);
    player.Play(Sfx::GameStartPlayAreaDrop);
}

} // namespace Client::Runtime::LevelStartSounds
