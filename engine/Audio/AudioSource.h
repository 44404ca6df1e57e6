#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/App/RuntimeRegistry.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

// Plays a clip on its object. Playing is a state kept in real (unscaled) time: Play starts
// the clip at Time 0 and the source reads IsPlaying until the clip's length has passed
// (divided by the pitch), or for ever when looping; Stop ends it, Pause holds it.
// PlayOneShot layers a clip over the source without changing its state. An audio back end
// (SdlAudioOutput) makes the sound; without one the state alone is kept.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const noexcept { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const noexcept { return m_volume; }
    void SetVolume(float volume) noexcept { m_volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
    float Pitch() const noexcept { return m_pitch; }
    void SetPitch(float pitch) noexcept { m_pitch = pitch; }
    bool Loop() const noexcept { return m_loop; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }
    bool Mute() const noexcept { return m_mute; }
    void SetMute(bool mute) noexcept { m_mute = mute; }
    bool PlayOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) noexcept { m_playOnAwake = play; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const noexcept { return m_group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_group = std::move(group); }

    // Seconds into the clip.
    float Time() const noexcept { return m_time; }
    void SetTime(float seconds);
    bool IsPlaying() const noexcept { return m_playing && !m_paused; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // What was asked of the source, oldest first ("Play", "Stop", "PlayOneShot <clip>", ...):
    // the last CallRecordCapacity requests, so a source that plays for a whole run keeps a
    // bounded record, written without allocating.
    static constexpr std::size_t CallRecordCapacity = 64;
    std::vector<std::string> Calls() const;

    // Every enabled source on an active object (for the audio back end).
    static const std::vector<AudioSource*>& Active();
    // Back end: a number that changes with every Play, so a new play restarts the sound.
    long PlayGeneration() const noexcept { return m_generation; }
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volume;
        long id;
    };
    const std::vector<OneShot>& OneShots() const noexcept { return m_oneShots; }
    // The effective gain now: volume, mute, the mixer group and the listener.
    float Gain() const;
    // Moves the playback on by `seconds` of real time.
    void Advance(float seconds);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<AudioSource>(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_group;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.0f;
    long m_generation = 0;
    std::vector<OneShot> m_oneShots;
    std::vector<float> m_oneShotTimes;
    enum class CallKind : unsigned char { Play, Stop, Pause, UnPause, PlayOneShot };
    struct CallRecord {
        CallKind kind = CallKind::Play;
        std::weak_ptr<AudioClip> clip;
    };
    void Record(CallKind kind, const std::shared_ptr<AudioClip>& clip = nullptr) noexcept;
    std::array<CallRecord, CallRecordCapacity> m_calls{};
    std::size_t m_callCount = 0; // ever recorded
    RuntimeRegistry<AudioSource> m_registration;
};

// The ears of the scene: a master volume and pause for every source.
class AudioListener final : public Behaviour {
public:
    static float Volume() noexcept { return s_volume; }
    static void SetVolume(float volume) noexcept { s_volume = volume; }
    static bool Paused() noexcept { return s_paused; }
    static void SetPaused(bool paused) noexcept { s_paused = paused; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<AudioListener>(*this); }

private:
    static inline float s_volume = 1.0f;
    static inline bool s_paused = false;
};

} // namespace Engine
