#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/App/Runtime.h"
#include "engine/Storage/SqliteSettingsStore.h"

namespace Client::Runtime::Testing {

// A fresh temporary folder, removed with its content when the object goes, and runtime options
// that keep the persistent data and the settings in it. Declare it before the runtime, so the
// runtime is gone before the folder is removed.
struct TempDataFolder {
    std::filesystem::path path;

    explicit TempDataFolder(const std::string& prefix) {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    Engine::RuntimeOptions RuntimeOptions() const {
        Engine::RuntimeOptions options;
        options.persistentDataPath = path;
        options.settings = Engine::OpenSettingsStore(path / "settings.sqlite3");
        return options;
    }
};

} // namespace Client::Runtime::Testing
