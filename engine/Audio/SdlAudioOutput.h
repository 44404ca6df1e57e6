#pragma once

#include <map>
#include <memory>

namespace Engine {

// Plays the active audio sources on the default SDL audio device: once per frame, Pump mixes
// what the device will need next (a little ahead) from every playing source and one-shot,
// at each source's gain, and queues it. Main thread only; no audio callback thread.
class SdlAudioOutput final {
public:
    // Null (logged) when no audio device opens.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Pump();
    int Frequency() const noexcept { return m_frequency; }

private:
    SdlAudioOutput(unsigned device, int frequency);

    struct Cursor {
        long generation = 0;
        double frame = 0.0;
    };
    unsigned m_device;
    int m_frequency;
    std::map<long, Cursor> m_cursors; // by play generation or one-shot id
};

} // namespace Engine
