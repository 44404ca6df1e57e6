#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPlayerView.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime::StreakFigure {

// Plays one of the figure's animations; an unset one is skipped (scene data).
inline void Play(const Engine::Ref<Effects::Effect<>>& animation) {
    if (animation) animation->Play();
}

inline void Sound(const Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>>& player,
                  PlayOneShotEffectIds::SoundEffect sound) {
    if (player) player->Play(sound);
}

} // namespace Client::Runtime::StreakFigure
