#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"

namespace Engine::Testing {

// A runtime on a fake clock with its own main-thread dispatcher, a frame driver and a log
// capture.
struct EngineTest : ::testing::Test {
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ScopedClock scopedClock{clock};
    ScopedLogCapture log;
    ScopedMainThreadDispatcher dispatcher;
    Runtime runtime;
    FrameDriver driver{runtime, *clock};
};

} // namespace Engine::Testing
