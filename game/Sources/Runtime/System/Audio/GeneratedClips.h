#pragma once

#include <memory>

#include "engine/Audio/AudioClip.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"

namespace Client::Runtime::GeneratedClips {

// The channel each sound id plays on: the music ids and the chapters' game themes on
// `Music`, the chapters' lobby themes on `LobbyAmbient`, the streak bed on `StreakAmbient`,
// everything else on `Effect`.
PlayOneShotEffect::Type ChannelOf(PlayOneShotEffect::SoundEffect sfx);

// A short clip made in code for a sound id (mono, 22050 Hz), named after the id: tones,
// sweeps and noise bursts whose pitch and length differ by group of ids, and seamless loops
// of a few seconds for the ids of the looping channels. The same id gives the same samples.
std::shared_ptr<::Engine::AudioClip> Make(PlayOneShotEffect::SoundEffect sfx);

} // namespace Client::Runtime::GeneratedClips
