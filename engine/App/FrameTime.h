#pragma once

#include <chrono>

namespace Engine {

// The frame loop's time, in seconds, as components read it (one per runtime).
// - Time and DeltaTime are scaled by TimeScale; DeltaTime is the frame's real length limited
//   to MaximumDeltaTime, times TimeScale. Inside a fixed step they read FixedTime and
//   FixedDeltaTime.
// - Unscaled values ignore TimeScale and the limit.
// - FrameCount is 0 before the first frame and counts frames from 1.
// - RealtimeSinceStartup reads the process clock's monotonic time now, since the runtime began.
class FrameTime final {
public:
    explicit FrameTime(std::chrono::nanoseconds startMonotonic) noexcept : m_start(startMonotonic) {}

    // The frame time of the current runtime; InvalidOperationError when there is none.
    static FrameTime& Current();

    float Time() const noexcept { return static_cast<float>(m_inFixedStep ? m_fixedTime : m_time); }
    double TimeAsDouble() const noexcept { return m_inFixedStep ? m_fixedTime : m_time; }
    float DeltaTime() const noexcept { return m_inFixedStep ? m_fixedDeltaTime : m_deltaTime; }
    float UnscaledTime() const noexcept { return static_cast<float>(m_unscaledTime); }
    double UnscaledTimeAsDouble() const noexcept { return m_unscaledTime; }
    float UnscaledDeltaTime() const noexcept { return m_unscaledDeltaTime; }
    float FixedTime() const noexcept { return static_cast<float>(m_fixedTime); }
    float FixedDeltaTime() const noexcept { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds); // ArgumentOutOfRangeError unless > 0
    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale); // ArgumentOutOfRangeError when negative
    float MaximumDeltaTime() const noexcept { return m_maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds);
    int FrameCount() const noexcept { return m_frameCount; }
    bool InFixedStep() const noexcept { return m_inFixedStep; }
    float RealtimeSinceStartup() const;
    double RealtimeAsDouble() const;

private:
    friend class Runtime;

    std::chrono::nanoseconds m_start;
    std::chrono::nanoseconds m_lastFrameStart{0};
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_fixedTime = 0.0;
    double m_fixedAccumulator = 0.0;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    float m_fixedDeltaTime = 0.02f;
    float m_timeScale = 1.0f;
    float m_maximumDeltaTime = 1.0f / 3.0f;
    int m_frameCount = 0;
    bool m_inFixedStep = false;
};

} // namespace Engine
