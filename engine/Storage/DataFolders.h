#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Where the game keeps its files: the persistent-data folder (settings, saves, caches) and the
// resources folder (built-in data).
// - Persistent data: `--data-dir <dir>` (or `--data-dir=<dir>`), else HEXGAME_DATA_DIR, else
//   $XDG_DATA_HOME/hexgame (an absolute XDG_DATA_HOME only), else ~/.local/share/hexgame.
// - Resources: `--resources-dir <dir>`, else HEXGAME_RESOURCES_DIR, else the repository's
//   resources/ folder.
// Empty values count as absent.
struct DataFolders {
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    std::filesystem::path persistentData;
    std::filesystem::path resources;

    static DataFolders Resolve(std::span<const std::string_view> arguments, const Environment& environment);
    static DataFolders Resolve(std::span<const std::string_view> arguments);
    static std::filesystem::path DefaultPersistentData(const Environment& environment);
    static std::filesystem::path DefaultResources();
    // The process environment.
    static std::optional<std::string> SystemEnvironment(const char* name);

    // Creates the folder (mode 0700) with its parents when missing. False, with a logged error,
    // when it cannot be made.
    static bool EnsureExists(const std::filesystem::path& folder);
};

} // namespace Engine
