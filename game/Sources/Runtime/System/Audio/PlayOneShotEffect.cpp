/*
 * Plays sounds by id on five audio sources, one per channel. An id is looked up in the sound list,
 * and the entry's clip, channel and volume go to one routine that either layers a one-shot or
 * restarts a loop. The behaviour-tree nodes use that same routine and the same channel-to-source
 * mapping, but do their work only when run, through a reference to this player.
 */
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"

#include <cmath>
#include <set>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

PlayOneShotEffect::Sound::Sound(SoundEffect sfx, Type type, std::shared_ptr<::Engine::AudioClip> clip, float volume)
    : m_name(::Engine::Enum::ToString(sfx)), m_sfx(sfx), m_type(type), m_clip(std::move(clip)) {
    SetVolume(volume);
}

void PlayOneShotEffect::Sound::SetVolume(float volume) noexcept {
    // NaN fails both comparisons below and would pass through the clamp unchanged, so it is
    // replaced first. Otherwise 1.5 becomes 1 and -0.2 becomes 0.
    if (std::isnan(volume)) volume = 0.0f;
    m_volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

void PlayOneShotEffect::Play(SoundEffect sfx) {
    for (const Sound& sound : m_sounds) {
        if (sound.m_sfx != sfx) continue;
        PlayClip(sound.m_clip, sound.m_type, sound.Volume());
        return;
    }
    throw ::Engine::InvalidOperationError("Sound effect " + ::Engine::Enum::ToString(sfx) + " not found");
}

::Engine::Task<> PlayOneShotEffect::PlayAsync(SoundEffect sfx) {
    // An unknown id raises here, straight to the caller, and not through the returned task.
    Play(sfx);
    return ::Engine::Task<>::CompletedTask();
}

::Engine::AudioSource& PlayOneShotEffect::Source(Type soundType) {
    // There is no default case: a value outside the enum, such as a bad cast, falls out of the
    // switch to the error below.
    switch (soundType) {
    case Type::Music: return m_audioSourceMusic.Value();
    case Type::Effect: return m_audioSourceEffect.Value();
    case Type::LobbyAmbient: return m_audioSourceLobbyAmbient.Value();
    case Type::RaceAmbient: return m_audioSourceRaceAmbient.Value();
    case Type::StreakAmbient: return m_audioSourceStreakAmbient.Value();
    }
    throw ::Engine::ArgumentOutOfRangeError("soundType: " + ::Engine::Enum::ToString(soundType) +
                                            " is not a channel of the audio player.");
}

void PlayOneShotEffect::PlayClip(const std::shared_ptr<::Engine::AudioClip>& clip, Type soundType, float volume) {
    ::Engine::AudioSource& source = Source(soundType);
    // One-shots leave the source's own clip, volume and loop flag untouched, which lets several
    // overlap on one source.
    if (soundType == Type::Effect) {
        source.PlayOneShot(clip, volume);
        return;
    }
    // Clip, volume and loop are all set before Play, so the bed starts with its own settings and
    // not those of the previous one.
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetLoop(true);
    source.Play();
}

void PlayOneShotEffect::SetSounds(std::vector<Sound> sounds) {
    std::set<SoundEffect> seen;
    for (Sound& sound : sounds) {
        sound.m_name = ::Engine::Enum::ToString(sound.m_sfx);
        // A repeated id is reported but stays in the list. With two GameWin entries, one error is
        // logged, both are kept, and Play reaches just the first.
        if (!seen.insert(sound.m_sfx).second)
            ::Engine::Log::Error("Duplicate sound effect {0} in {1}", sound.m_name,
                                 IsAttached() ? GetGameObject().Name() : Name());
    }
    m_sounds = std::move(sounds);
}

::BehaviorTree::NodePtr PlayOneShotEffect::PlayAudioClipAsNode(std::shared_ptr<::Engine::AudioClip> clip, Type soundType,
                                                               float volume) {
    // Clip and volume are captured now, so every run of this node plays the same sound.
    return std::make_shared<::BehaviorTree::ActionNode>(
        [self = ::Engine::Ref<PlayOneShotEffect>(this), clip = std::move(clip), soundType, volume] {
            self->PlayClip(clip, soundType, volume);
        });
}

::BehaviorTree::NodePtr PlayOneShotEffect::PlayAudioClipAsNode(
    ::BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<::Engine::AudioClip>> clip, Type soundType,
    ::BehaviorTree::ReadOnlyPropertyPtr<float> volume) {
    // Checked while the node is being built, so a null property fails at the call that passed it
    // and not later during a tree run.
    if (!clip) throw ::Engine::ArgumentNullError("PlayAudioClipAsNode: the clip property is null.");
    if (!volume) throw ::Engine::ArgumentNullError("PlayAudioClipAsNode: the volume property is null.");
    return std::make_shared<::BehaviorTree::ActionNode>(
        [self = ::Engine::Ref<PlayOneShotEffect>(this), clip = std::move(clip), soundType, volume = std::move(volume)] {
            // Both properties are read on each run, so an earlier node of the same tree can still
            // supply the clip.
            self->PlayClip(clip->Value(), soundType, volume->Value());
        });
}

::BehaviorTree::NodePtr PlayOneShotEffect::StopNode(Type soundType) {
    // The source is looked up when the node runs, so building a stop node does not need the
    // channel's source to be set.
    return std::make_shared<::BehaviorTree::ActionNode>(
        [self = ::Engine::Ref<PlayOneShotEffect>(this), soundType] { self->Source(soundType).Stop(); });
}

::BehaviorTree::NodePtr PlayOneShotEffect::StopMusic() { return StopNode(Type::Music); }
::BehaviorTree::NodePtr PlayOneShotEffect::StopEffect() { return StopNode(Type::Effect); }
::BehaviorTree::NodePtr PlayOneShotEffect::StopLobbyAmbient() { return StopNode(Type::LobbyAmbient); }
::BehaviorTree::NodePtr PlayOneShotEffect::StopRaceAmbient() { return StopNode(Type::RaceAmbient); }
::BehaviorTree::NodePtr PlayOneShotEffect::StopStreakAmbient() { return StopNode(Type::StreakAmbient); }

// Clone copies the references as they are, so a copy relies on this step to be pointed at the
// cloned sources. A new channel needs its line here as well as a case in Source.
void PlayOneShotEffect::RemapReferences(const ::Engine::CloneMap& map) {
    m_audioSourceMusic = map.Map(m_audioSourceMusic);
    m_audioSourceEffect = map.Map(m_audioSourceEffect);
    m_audioSourceLobbyAmbient = map.Map(m_audioSourceLobbyAmbient);
    m_audioSourceRaceAmbient = map.Map(m_audioSourceRaceAmbient);
    m_audioSourceStreakAmbient = map.Map(m_audioSourceStreakAmbient);
}

} // namespace Client::Runtime
