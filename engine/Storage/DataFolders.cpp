/*
 * Chooses the persistent-data and resources folders from the command line, then the environment,
 * then defaults. Resolve only works out paths and creates nothing; EnsureExists is the separate
 * step that makes a folder. Environment lookups go through a function passed in, and the shorter
 * Resolve overload supplies the process's own environment.
 */
#include "engine/Storage/DataFolders.h"

#include <cstdlib>
#include <system_error>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

// Turns an empty string into no value, so the callers' else-if chains move on to the next source.
std::optional<std::string> NonEmpty(std::optional<std::string> value) {
    if (value && value->empty()) return std::nullopt;
    return value;
}

// The value of `--name value` or `--name=value`; the last one wins.
std::optional<std::string> Option(std::span<const std::string_view> arguments, std::string_view name) {
    std::optional<std::string> found;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // The next argument is taken as the value whatever it looks like, and ++i keeps it from
        // being read as an option itself. A name in last place has no value and leaves an earlier
        // match standing.
        if (argument == name && i + 1 < arguments.size()) {
            found = std::string(arguments[++i]);
        } else if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
                   argument[name.size()] == '=') {
            // The name `--data-dir` has 10 characters, so in `--data-dir=/a` the '=' is at index
            // 10 and the value starts at 11.
            found = std::string(argument.substr(name.size() + 1));
        }
    }
    // Emptiness is tested only after the scan, so `--data-dir=/a --data-dir=` gives no value
    // rather than /a.
    return NonEmpty(found);
}

} // namespace

std::optional<std::string> DataFolders::SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    if (!value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path DataFolders::DefaultPersistentData(const Environment& environment) {
    if (auto xdg = NonEmpty(environment("XDG_DATA_HOME")); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "hexgame";
    if (auto home = NonEmpty(environment("HOME"))) return std::filesystem::path(*home) / ".local" / "share" / "hexgame";
    // With neither variable usable the path is relative, so the folder depends on the working
    // directory.
    return std::filesystem::path(".hexgame");
}

std::filesystem::path DataFolders::DefaultResources() {
#ifdef HEX_REPOSITORY_RESOURCES
    return std::filesystem::path(HEX_REPOSITORY_RESOURCES);
#else
    // This file is engine/Storage/DataFolders.cpp in the repository; absolute only when the
    // build names it so.
    return std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources");
#endif
}

DataFolders DataFolders::Resolve(std::span<const std::string_view> arguments, const Environment& environment) {
    DataFolders folders;
    if (auto dir = Option(arguments, "--data-dir"))
        folders.persistentData = *dir;
    else if (auto env = NonEmpty(environment("HEXGAME_DATA_DIR")))
        folders.persistentData = *env;
    else
        folders.persistentData = DefaultPersistentData(environment);

    if (auto dir = Option(arguments, "--resources-dir"))
        folders.resources = *dir;
    else if (auto env = NonEmpty(environment("HEXGAME_RESOURCES_DIR")))
        folders.resources = *env;
    else
        folders.resources = DefaultResources();
    return folders;
}

DataFolders DataFolders::Resolve(std::span<const std::string_view> arguments) {
    return Resolve(arguments, &SystemEnvironment);
}

bool DataFolders::EnsureExists(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is accepted with its permissions untouched.
    if (std::filesystem::is_directory(folder, error)) return true;
    // Success clears `error`, so a code left by the is_directory test is not taken for a failure
    // here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the folder '{}': {}.", folder.string(), error.message());
        return false;
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, error);
    return true;
}

} // namespace Engine
