#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/Object.h"

namespace Engine {

// Sound samples: interleaved floats in -1..1, `channels` per frame at `frequency` frames per
// second. Assets are shared: whoever holds the pointer keeps it.
class AudioClip final : public Object {
public:
    // A silent clip of `lengthSamples` frames; null (logged) for non-positive sizes.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A WAV file; null (logged) when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    AudioClip(std::string name, int lengthSamples, int channels, int frequency);

    int Samples() const noexcept { return m_lengthSamples; }
    int Channels() const noexcept { return m_channels; }
    int Frequency() const noexcept { return m_frequency; }
    // Seconds.
    float Length() const noexcept { return m_frequency > 0 ? static_cast<float>(m_lengthSamples) / m_frequency : 0.0f; }

    // Copies interleaved samples in from frame `offsetSamples`; false when they do not fit.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    const std::vector<float>& Data() const noexcept { return m_data; }

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    int m_lengthSamples;
    int m_channels;
    int m_frequency;
    std::vector<float> m_data;
};

} // namespace Engine
