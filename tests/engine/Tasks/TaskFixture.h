#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/Core/Log.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

namespace Engine::Testing {

// Virtual time and a private main-thread dispatcher for one test; the test thread is the
// main thread. Log lines are captured.
class TaskFixture : public ::testing::Test {
protected:
    void Advance(std::chrono::nanoseconds step) { clock->Advance(step); }
    void Drain() { dispatcher.Drain(); }
    void AdvanceAndDrain(std::chrono::nanoseconds step) {
        Advance(step);
        Drain();
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ScopedClock scopedClock{clock};
    ScopedMainThreadDispatcher dispatcher;
    ScopedLogCapture log;
};

} // namespace Engine::Testing
