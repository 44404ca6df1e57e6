#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"

namespace Client::Runtime::Haptic {

// The haptics plug-in of the device: presets, clips and constant vibration.
class IHapticsPlugin {
public:
    virtual ~IHapticsPlugin() = default;

    virtual void Initialize() = 0;
    // Strength of every vibration, 0 to 1.
    virtual void SetOutputLevel(float level) = 0;
    // The preset played where a clip cannot be.
    virtual void SetFallbackPreset(int preset) = 0;
    virtual void SetLooping(bool looping) = 0;
    // A null clip is handed over as such.
    virtual void PlayClip(const std::shared_ptr<HapticClip>& clip) = 0;
    virtual void PlayPreset(int preset) = 0;
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // Seconds of the clip last loaded by PlayClip; 0 without one.
    virtual float GetClipDuration() const = 0;
};

// The stand-in of machines without haptics: records every call, in order, and plays nothing.
// A play counts as playing until Stop or until its length has passed on the monotonic clock
// (a clip: its duration; a constant: its duration; a preset: 100 ms).
class LinuxHapticsPlugin final : public IHapticsPlugin {
public:
    void Initialize() override;
    void SetOutputLevel(float level) override;
    void SetFallbackPreset(int preset) override;
    void SetLooping(bool looping) override;
    void PlayClip(const std::shared_ptr<HapticClip>& clip) override;
    void PlayPreset(int preset) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;
    bool IsPlaying() const override;
    float GetClipDuration() const override;

    // "Initialize", "SetOutputLevel 0.4", "PlayClip Pop1", "PlayPreset 5", "Stop", ...
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    float OutputLevel() const noexcept { return m_outputLevel; }

private:
    void PlayFor(float seconds);

    std::vector<std::string> m_calls;
    float m_outputLevel = 1.0f;
    float m_clipDuration = 0.0f;
    long long m_playingUntilNs = 0;
};

} // namespace Client::Runtime::Haptic
