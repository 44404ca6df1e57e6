#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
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
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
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

std::string ReadAll(const std::filesystem::path& file);
void WriteAll(const std::filesystem::path& file, std::string_view bytes);

} // namespace SolVendar::Testing
