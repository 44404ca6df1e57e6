/*
 * Turns the active sources into one stereo float stream that SDL plays from its queue. Open starts
 * the device, and Pump tops the queue up to a fixed lead, summing clips into one buffer before
 * clamping and queueing it. Positions inside clips stay in m_cursors between calls, so a sound
 * continues where the last block stopped. An entry that a Pump does not visit is dropped at its
 * end.
 */
#include "engine/Audio/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Log.h"

namespace Engine {

namespace {

constexpr int kChannels = 2;
// At 48000 Hz this is 4800 frames; a longer gap between Pump calls lets the queue run dry.
constexpr double kLeadSeconds = 0.1;

// Adds `frames` output frames of `clip` from `cursor` into `mix`; false when the clip ended.
bool MixClip(const AudioClip& clip, double& cursor, double step, float gain, bool loop, std::vector<float>& mix,
             int frames) {
    const std::vector<float>& data = clip.Data();
    int channels = clip.Channels();
    double length = clip.Samples();
    if (length <= 0) return false;
    for (int f = 0; f < frames; ++f) {
        if (cursor >= length) {
            if (!loop) return false;
            // fmod keeps the overshoot, so loops do not drift: length 100 and cursor 100.5
            // continue at 0.5.
            cursor = std::fmod(cursor, length);
        }
        auto index = static_cast<std::size_t>(cursor) * static_cast<std::size_t>(channels);
        float left = data[index], right = channels > 1 ? data[index + 1] : left;
        mix[static_cast<std::size_t>(f) * 2] += left * gain;
        mix[static_cast<std::size_t>(f) * 2 + 1] += right * gain;
        cursor += step;
    }
    return true;
}

} // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no audio subsystem: {}", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    // The null callback selects queue mode, and allowing no changes makes SDL convert from the
    // wanted format if the hardware differs.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warning("Audio: no audio device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the queue would not drain without this.
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device, have.freq));
}

SdlAudioOutput::SdlAudioOutput(unsigned device, int frequency) : m_device(device), m_frequency(frequency) {}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Pump() {
    Uint32 queuedBytes = SDL_GetQueuedAudioSize(m_device);
    int queuedFrames = static_cast<int>(queuedBytes / (sizeof(float) * kChannels));
    int wanted = static_cast<int>(kLeadSeconds * m_frequency) - queuedFrames;
    if (wanted <= 0) return;
    std::vector<float> mix(static_cast<std::size_t>(wanted) * kChannels, 0.0f);
    std::set<long> live;
    for (AudioSource* source : AudioSource::Active()) {
        float gain = source->Gain();
        if (source->IsPlaying() && source->Clip()) {
            const AudioClip& clip = *source->Clip();
            long id = source->PlayGeneration();
            Cursor& c = m_cursors[id];
            // A fresh entry has generation 0 and is seeded from the source's time: 0.5 s at 44100
            // Hz is frame 22050.
            if (c.generation != id) c = {id, static_cast<double>(source->Time()) * clip.Frequency()};
            // Clip frames per output frame: 44100 Hz on a 48000 Hz device at pitch 1 gives
            // 0.91875. Negative pitch still advances forward.
            double step = static_cast<double>(clip.Frequency()) / m_frequency * std::fabs(source->Pitch());
            MixClip(clip, c.frame, step, gain, source->Loop(), mix, wanted);
            live.insert(id);
        }
        for (const AudioSource::OneShot& shot : source->OneShots()) {
            // A finished one-shot keeps its cursor at the end until the source drops it.
            Cursor& c = m_cursors[shot.id];
            c.generation = shot.id;
            double step = static_cast<double>(shot.clip->Frequency()) / m_frequency;
            MixClip(*shot.clip, c.frame, step, gain * shot.volume, false, mix, wanted);
            live.insert(shot.id);
        }
    }
    std::erase_if(m_cursors, [&](const auto& entry) { return !live.count(entry.first); });
    for (float& s : mix) s = std::clamp(s, -1.0f, 1.0f);
    SDL_QueueAudio(m_device, mix.data(), static_cast<Uint32>(mix.size() * sizeof(float)));
}

} // namespace Engine
