#pragma once

#include <chrono>

namespace Engine {

class FakeClock;
class Runtime;

// Steps a runtime's real frame loop in virtual time: each frame first advances the fake
// clock (which must be the process clock) by the frame's length. Nothing sleeps.
class FrameDriver final {
public:
    static constexpr std::chrono::nanoseconds DefaultDelta{16'666'667};

    FrameDriver(Runtime& runtime, FakeClock& clock) noexcept : m_runtime(runtime), m_clock(clock) {}

    void Step(int frames = 1, std::chrono::nanoseconds delta = DefaultDelta);
    // Frames of `delta` until at least `duration` of virtual time has passed.
    void StepFor(std::chrono::nanoseconds duration, std::chrono::nanoseconds delta = DefaultDelta);

private:
    Runtime& m_runtime;
    FakeClock& m_clock;
};

} // namespace Engine
