/*
 * Drives the runtime frame by frame, moving the clock before each frame because RunFrame measures
 * its length from that clock.
 */
#include "engine/App/FrameDriver.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Time/FakeClock.h"

namespace Engine {

void FrameDriver::Step(int frames, std::chrono::nanoseconds delta) {
    if (delta.count() < 0) throw ArgumentOutOfRangeError("A frame cannot be shorter than zero.");
    for (int i = 0; i < frames; ++i) {
        m_clock.Advance(delta);
        m_runtime.RunFrame();
    }
}

void FrameDriver::StepFor(std::chrono::nanoseconds duration, std::chrono::nanoseconds delta) {
    if (delta.count() <= 0) throw ArgumentOutOfRangeError("A frame must be longer than zero.");
    // 40 ms in frames of 16 ms runs three frames (48 ms); a duration of zero or less runs none.
    for (std::chrono::nanoseconds passed{0}; passed < duration; passed += delta) Step(1, delta);
}

} // namespace Engine
