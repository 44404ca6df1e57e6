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
#include "tests/engine/Storage/TemporaryFolder.h"

namespace Engine::Testing {

// A runtime on a fake clock with its own main-thread dispatcher, a frame driver and a log
// capture. Its persistent data lives in a temporary folder of the test's own, never in the
// user's data folder.
struct EngineTest : ::testing::Test {
    static RuntimeOptions InFolder(std::filesystem::path persistentData) {
        RuntimeOptions options;
        options.persistentDataPath = std::move(persistentData);
        return options;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ScopedClock scopedClock{clock};
    ScopedLogCapture log;
    ScopedMainThreadDispatcher dispatcher;
    TemporaryFolder dataFolder{"engine-test"};
    Runtime runtime{InFolder(dataFolder.path)};
    FrameDriver driver{runtime, *clock};
};

} // namespace Engine::Testing
