/*
 * Lets coroutine-style client calls be tested in plain synchronous code. A test passes a task to
 * Run, which alternates a short wait on the web client with one frame of the driver until the task
 * completes or a real-time bound passes. The fixture's members build on one another in declaration
 * order, from the fake clock and dispatcher up to the runtime, its driver and its web client. Log
 * lines are collected in a recording logger for later checks.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/Task.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "tests/engine/Storage/TemporaryFolder.h"

namespace SolVendar::LiveOpsSdk::Testing {

using namespace std::chrono_literals;

// Keeps every line it is handed, enabled or not, so a test sees which lines were built.
class RecordingLogger final : public ILiveOpsLogger {
public:
    explicit RecordingLogger(bool enabled = true) : m_enabled(enabled) {}

    bool Enabled() const override { return m_enabled; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    // Copies the text, since the view may no longer be valid once the call returns.
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogError(std::string_view message) override { errors.emplace_back(message); }

    bool Has(std::string_view text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    bool m_enabled;
};

// A runtime in virtual time with its web client and a temporary persistent-data folder;
// frames run until a task completes (bounded in real time, as servers answer in real time).
struct LiveOpsTest : ::testing::Test {
    // The destructor body runs before the members are destroyed, so these twenty passes give
    // requests still in flight a chance to end while the runtime exists.
    ~LiveOpsTest() override {
        for (int i = 0; i < 20; ++i) {
            web.Wait(1ms);
            driver.Step();
        }
    }

    template <typename T>
    T Run(Engine::Task<T> task, std::chrono::seconds bound = 10s) {
        // Measured on the steady clock, because the fake clock says nothing about how long a
        // server really takes.
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            web.Wait(2ms);
            driver.Step();
        }
        EXPECT_TRUE(task.IsCompleted()) << "the call never completed";
        return task.Result();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            web.Wait(1ms);
            driver.Step();
        }
    }

    // Declaration order matters: the runtime needs the folder and settings, while the driver and
    // web reference need the runtime. Destruction runs the other way.
    Engine::ScopedLogCapture log;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Testing::TemporaryFolder folder{"liveops-test"};
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder.path, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::WebClient& web = runtime.Local<Engine::WebClient>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

} // namespace SolVendar::LiveOpsSdk::Testing
