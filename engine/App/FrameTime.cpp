/*
 * Validates the time settings and reads the process clock on demand, while Runtime::RunFrame, as a
 * friend, writes the per-frame values.
 */
#include "engine/App/FrameTime.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"

namespace Engine {

FrameTime& FrameTime::Current() { return Runtime::Current().Time(); }

void FrameTime::SetFixedDeltaTime(float seconds) {
    // The negated comparison also refuses NaN. A step of zero would keep RunFrame's fixed-step
    // loop from ever draining its accumulator.
    if (!(seconds > 0.0f)) throw ArgumentOutOfRangeError("The fixed step must be longer than zero seconds.");
    m_fixedDeltaTime = seconds;
}

void FrameTime::SetTimeScale(float scale) {
    // Zero is allowed and gives every frame a DeltaTime of 0.
    if (!(scale >= 0.0f)) throw ArgumentOutOfRangeError("The time scale cannot be negative.");
    m_timeScale = scale;
}

void FrameTime::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) throw ArgumentOutOfRangeError("The maximum frame length must be longer than zero seconds.");
    m_maximumDeltaTime = seconds;
}

double FrameTime::RealtimeAsDouble() const {
    auto elapsed = Clock::Get().Monotonic() - m_start;
    return std::chrono::duration<double>(elapsed).count();
}

float FrameTime::RealtimeSinceStartup() const { return static_cast<float>(RealtimeAsDouble()); }

} // namespace Engine
