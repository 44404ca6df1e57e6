#pragma once

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::Testing {

// Captures log lines and starts and ends at the logger's start values (base Error, no override).
struct LoggerTest : ::testing::Test {
    Engine::ScopedLogCapture log;

    LoggerTest() { Logger::Reset(); }
    ~LoggerTest() override { Logger::Reset(); }
};

} // namespace SolVendar::Testing
