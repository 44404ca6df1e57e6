/*
 * Keeps the playback state of a source: the main clip's position, the one-shots layered over it
 * and a ring of recent requests. Enabling joins the registry that Active lists, and disabling
 * leaves it and drops all playback. Update feeds real frame time to Advance, which ends or loops
 * the clip and retires finished one-shots. A back end can read the state through Gain, OneShots
 * and PlayGeneration.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/App/FrameTime.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

namespace {

// Shared by all sources, for plays and one-shots alike, so a number is not reused between them.
// The first one given is 1, which leaves 0 for a source that has not played.
long g_nextId = 0;

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() { m_registration.Leave(this); }

const std::vector<AudioSource*>& AudioSource::Active() { return RuntimeRegistry<AudioSource>::Current(); }

void AudioSource::Awake() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnEnable() { m_registration.Join(this, GetGameObject()); }

void AudioSource::OnDisable() {
    m_registration.Leave(this);
    m_playing = false;
    m_oneShots.clear();
    m_oneShotTimes.clear();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    m_clip = std::move(clip);
    // Only the position is reset; a playing source goes on with the new clip from its start.
    m_time = 0.0f;
}

void AudioSource::SetTime(float seconds) {
    float length = m_clip ? m_clip->Length() : 0.0f;
    m_time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Play() {
    // Recorded before the checks, so a refused request still shows in Calls.
    Record(CallKind::Play);
    if (!IsAttached() || !GetGameObject().ActiveInHierarchy() || !Enabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    m_playing = m_clip != nullptr;
    m_paused = false;
    m_time = 0.0f;
    m_generation = ++g_nextId;
}

void AudioSource::Stop() {
    Record(CallKind::Stop);
    m_playing = false;
    m_paused = false;
    m_time = 0.0f;
}

void AudioSource::Pause() {
    Record(CallKind::Pause);
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() {
    Record(CallKind::UnPause);
    m_paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    Record(CallKind::PlayOneShot, clip);
    if (!clip) {
        Log::Warning("PlayOneShot was called with a null audio clip.");
        return;
    }
    m_oneShots.push_back({std::move(clip), volumeScale, ++g_nextId});
    m_oneShotTimes.push_back(0.0f);
}

void AudioSource::Record(CallKind kind, const std::shared_ptr<AudioClip>& clip) noexcept {
    // Once 64 calls are held, the next overwrites the oldest slot. The clip is held weakly, so the
    // record does not keep it alive, and a call without a clip clears the slot's old reference.
    CallRecord& record = m_calls[m_callCount % CallRecordCapacity];
    record.kind = kind;
    record.clip = clip;
    ++m_callCount;
}

std::vector<std::string> AudioSource::Calls() const {
    std::vector<std::string> calls;
    // After 70 calls this starts at 6 and reads slots 6 to 63, then 0 to 5.
    const std::size_t first = m_callCount > CallRecordCapacity ? m_callCount - CallRecordCapacity : 0;
    for (std::size_t i = first; i < m_callCount; ++i) {
        const CallRecord& record = m_calls[i % CallRecordCapacity];
        switch (record.kind) {
        case CallKind::Play: calls.emplace_back("Play"); break;
        case CallKind::Stop: calls.emplace_back("Stop"); break;
        case CallKind::Pause: calls.emplace_back("Pause"); break;
        case CallKind::UnPause: calls.emplace_back("UnPause"); break;
        case CallKind::PlayOneShot: {
            const std::shared_ptr<AudioClip> clip = record.clip.lock();
            calls.push_back("PlayOneShot " + (clip ? clip->Name() : std::string("<none>")));
            break;
        }
        }
    }
    return calls;
}

// A one-shot's own volume is not part of this. Volume 0.5 with a group at -20 dB and the listener
// at 1 gives 0.05.
float AudioSource::Gain() const {
    if (m_mute || AudioListener::Paused()) return 0.0f;
    float gain = m_volume * AudioListener::Volume();
    if (m_group) gain *= m_group->Gain();
    return gain;
}

void AudioSource::Advance(float seconds) {
    if (AudioListener::Paused()) return;
    if (m_playing && !m_paused && m_clip) {
        float length = m_clip->Length();
        m_time += seconds * std::fabs(m_pitch);
        if (m_time >= length) {
            // The overshoot is kept: a 2 second clip at 1.9, moved 0.1 seconds at pitch 2, reaches
            // 2.1 and wraps to 0.1. The length test avoids an fmod by zero.
            if (m_loop && length > 0.0f)
                m_time = std::fmod(m_time, length);
            else {
                m_playing = false;
                m_time = 0.0f;
            }
        }
    }
    // One-shots ignore the source's pitch and pause. Both lists share an index, so they are erased
    // together, and `i` stays put because the next entry moves into its place.
    for (std::size_t i = 0; i < m_oneShots.size();) {
        m_oneShotTimes[i] += seconds;
        if (m_oneShotTimes[i] >= m_oneShots[i].clip->Length()) {
            m_oneShots.erase(m_oneShots.begin() + static_cast<long>(i));
            m_oneShotTimes.erase(m_oneShotTimes.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void AudioSource::Update() { Advance(FrameTime::Current().UnscaledDeltaTime()); }

} // namespace Engine
