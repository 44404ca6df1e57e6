#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

namespace Client::Runtime {

// The application's level content and configuration providers.
// Reads "LevelsConfiguration.json", "LevelsOrderConfiguration.json" and
// "ChaptersConfiguration.json" from the persistent-data folder; a missing file (and, with
// UseLocalLevelsOnly, the levels and order files) is replaced by its built-in resource,
// written atomically. An existing file is kept even when a newer built-in ships. A file that
// can't be read, and a levels and order pair whose order names a level id the levels lack,
// are logged and replaced by the built-in copies. A missing built-in order or chapters
// resource is logged ("Failed to load JSON file: <file>") and ends the binding there; a
// missing built-in levels resource binds a levels record without a list.
// Binds, as single instances and in this order: LevelsConfiguration, LevelsOrderConfiguration,
// ChaptersConfiguration, the chapter-asset states, the configuration providers, and last
// LevelsLoadingConfiguration (the built-in resource of that name; defaults, logged, when missing).
class GameConfigurationInstaller final : public Engine::IInstaller {
public:
    // The files as loaded; a record is none when nothing could be bound for it.
    struct LevelFiles {
        std::optional<LevelsConfiguration> Levels;
        std::optional<LevelsOrderConfiguration> Order;
        std::optional<ChaptersConfiguration> Chapters;
    };

    // Over the application's persistent-data folder unless given one.
    GameConfigurationInstaller() = default;
    explicit GameConfigurationInstaller(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void InstallBindings(Engine::DiContainer& container) override;

    // The three files as the installer reads them (steps stop as the binding stops).
    static LevelFiles LoadLevelFiles(const std::filesystem::path& folder, const LevelsLoadingConfiguration& loading);

    // The built-in levels: the resource "LevelsConfiguration" written to the persistent path
    // and parsed. None, logged, when the resource is missing or can't be read.
    static std::optional<LevelsConfiguration> LoadResourcesLevels(std::string_view levelsConfigurationFileName,
                                                                  const std::filesystem::path& levelsPersistentDataPath);

    // The built-in resource "LevelsLoadingConfiguration"; the defaults, logged, when it is
    // missing or is no JSON object.
    static LevelsLoadingConfiguration ReadLevelsLoadingConfiguration();

private:
    std::optional<std::filesystem::path> m_folder;
};

} // namespace Client::Runtime
