#pragma once

#include <system_error>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/platform/Lifecycle/AppLifecycleHelper.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::Testing {

// Captures log lines and starts and ends at the logger's start values (base Error, no override).
struct LoggerTest : ::testing::Test {
    Engine::ScopedLogCapture log;

    LoggerTest() { Logger::Reset(); }
    ~LoggerTest() override { Logger::Reset(); }

    // The captured messages, an exception entry as "<exception>".
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries()) lines.push_back(entry.isException ? "<exception>" : entry.message);
        return lines;
    }
};

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempFolder {
    std::filesystem::path path;

    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// A runtime over a temporary persistent-data folder, an in-memory settings store and a fake
// clock (2024-03-05T22:00:00Z, local offset +01:00), with the lifecycle component on a
// persistent object.
struct RuntimeTest : LoggerTest {
    TempFolder folder;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
        Engine::DateTime(2024, 3, 5, 22, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromHours(1));
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder.path, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::Scene scene = runtime.Scenes().CreateScene("SDK");
    Engine::GameObject& object = Engine::GameObject::Create("SVDSDK");
    AppLifecycleHelper& lifecycle = object.AddComponent<AppLifecycleHelper>();
};

std::string ReadAll(const std::filesystem::path& file);
void WriteAll(const std::filesystem::path& file, std::string_view bytes);

} // namespace SolVendar::Testing
