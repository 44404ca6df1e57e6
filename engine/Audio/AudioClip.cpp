/*
 * Holds decoded sound as one flat float buffer and fills it from memory or from a WAV file.
 * LoadWav has SDL decode the file, converts the bytes to native floats, then goes through Create
 * and SetData like any other caller. Sizes are counted in frames, while the buffer is counted in
 * floats, frames times channels.
 */
#include "engine/Audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Core/Log.h"

namespace Engine {

// The buffer is sized from the clamped members, which works because they are declared before
// m_data and so are initialised first.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : Object(std::move(name)), m_lengthSamples(std::max(0, lengthSamples)), m_channels(std::max(1, channels)),
      m_frequency(std::max(1, frequency)),
      m_data(static_cast<std::size_t>(m_lengthSamples) * static_cast<std::size_t>(m_channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || channels > 8 || frequency <= 0) {
        Log::Error("Audio clip '{}': invalid size {} samples, {} channels, {} Hz.", name, lengthSamples, channels, frequency);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (offsetSamples < 0) return false;
    // The offset is in frames and data.size() in floats. A stereo clip of 100 frames holds 200
    // floats, so offset 90 starts at 180 and leaves room for 20. Data that does not fit is refused
    // whole, with nothing written.
    std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(m_channels);
    if (start + data.size() > m_data.size()) return false;
    std::copy(data.begin(), data.end(), m_data.begin() + static_cast<long>(start));
    return true;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) {
        Log::Error("Audio clip: cannot read '{}': {}", path, SDL_GetError());
        return nullptr;
    }
    // Convert to 32-bit float with SDL's converter.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, wav.channels, wav.freq) < 0 ||
        wav.channels == 0) {
        Log::Error("Audio clip: unsupported format in '{}'.", path);
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and may need more room than the input, up to len_mult times its
    // length.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + length, work.begin());
    // The bytes now live in `work`, so the later returns have no SDL buffer to free.
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Audio clip: cannot convert '{}': {}", path, SDL_GetError());
        return nullptr;
    }
    // 4000 bytes of 16-bit stereo become 8000 bytes of floats: 8000 / 4 / 2 = 1000 frames. len_cvt
    // is only set by a conversion, so a file already in floats keeps its own length.
    int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    int frames = bytes / static_cast<int>(sizeof(float)) / wav.channels;
    auto clip = Create(path, frames, wav.channels, wav.freq);
    if (!clip) return nullptr;
    std::vector<float> samples(static_cast<std::size_t>(frames) * wav.channels);
    std::copy_n(reinterpret_cast<const float*>(work.data()), samples.size(), samples.begin());
    clip->SetData(samples, 0);
    return clip;
}

} // namespace Engine
