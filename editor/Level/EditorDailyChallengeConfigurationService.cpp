/*
 * Reads the daily-challenge levels into the store, then the JSON files of a folder into a list and
 * an Id-to-path map. Load empties all three first, so an early return leaves nothing from a
 * previous load. A levels file that is present but unusable doesn't keep the folder from being
 * read; a missing one does. The list can be longer than the map, since a challenge with no Id or a
 * repeated one is in the list only.
 */
#include "editor/Level/EditorDailyChallengeConfigurationService.h"

#include <algorithm>
#include <system_error>

#include "editor/Level/LevelEditorConst.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"

namespace Client::LevelEditor {

namespace fs = std::filesystem;

namespace {

// The folder's own "*.json" files, by name.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overloads report failures without throwing. A failed step ends the loop, and
    // the files found up to then are still returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const fs::path& path = it->path();
        // The type query has an error code of its own, so one entry that can't be examined is
        // skipped without ending the listing.
        if (path.extension() == ".json" && it->is_regular_file(typeError)) files.push_back(path);
    }
    if (error) Engine::Log::Error("The folder {} can't be listed completely: {}", folder.string(), error.message());
    // Directory iteration has no defined order. Sorting fixes which of two files with the same Id
    // is read first, and so which one wins.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

} // namespace

std::shared_ptr<Runtime::DailyChallengeConfiguration>
EditorDailyChallengeConfigurationService::GetDailyChallengeConfiguration(std::string_view id) const {
    // Challenges without an Id are passed over. The first match belongs to the same file that
    // m_paths records, as both keep the earliest.
    for (const auto& configuration : m_configurations)
        if (configuration->Id() && *configuration->Id() == id) return configuration;
    return nullptr;
}

void EditorDailyChallengeConfigurationService::Load() {
    const fs::path file = LevelEditorConst::FullPath(LevelEditorConst::DailyChallengesLevelsConfigurationPath);
    // The store is replaced before the read, so levels of an earlier load are gone even when the
    // file turns out to be missing.
    m_store = EditorLevelStore(file);
    m_configurations.clear();
    m_paths.clear();
    const Engine::FileReadResult read = Engine::AtomicFile::Read(file);
    if (read.Missing()) {
        Engine::Log::Error("Can't load DailyChallengesLevelsConfiguration. Wrong file location.");
        return;
    }
    std::optional<Runtime::LevelsConfiguration> levels;
    if (read.Ok()) levels = Runtime::LevelsConfiguration::Create(read.content);
    if (levels) {
        m_store.Assign(std::move(*levels));
    } else {
        const std::string reason = read.Ok() ? "not a levels configuration" : read.error;
        Engine::Log::Error("{} can't be read ({}); no daily-challenge levels are shown and the file is not written",
                           file.string(), reason);
        // The reason goes in with an empty set of levels; not writing the file then keeps its
        // content from being replaced by that empty set.
        m_store.Assign({}, reason);
    }
    LoadDailyChallengeConfigurations();
}

void EditorDailyChallengeConfigurationService::LoadDailyChallengeConfigurations() {
    const fs::path folder = LevelEditorConst::FullPath(LevelEditorConst::DailyChallengeConfigurationsFolderPath);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Engine::Log::Error("Folder not found at path: {}", folder.string());
        return;
    }
    const std::vector<fs::path> files = JsonFiles(folder);
    if (files.empty()) {
        Engine::Log::Warning("No JSON files found in the folder.");
        return;
    }
    for (const fs::path& path : files) {
        const Engine::FileReadResult read = Engine::AtomicFile::Read(path);
        if (!read.Ok()) {
            Engine::Log::Error("Error reading or deserializing file: {}\n{}", path.string(),
                               read.Missing() ? std::string("the file is gone") : read.error);
            continue;
        }
        std::optional<Runtime::DailyChallengeConfiguration> parsed = Runtime::DailyChallengeConfiguration::Parse(read.content);
        if (!parsed) {
            Engine::Log::Warning("Failed to deserialize JSON file: {}", path.string());
            continue;
        }
        auto configuration = std::make_shared<Runtime::DailyChallengeConfiguration>(std::move(*parsed));
        // Added before the Id is checked, so a challenge without one is still listed.
        m_configurations.push_back(configuration);
        if (!configuration->Id()) {
            Engine::Log::Error("Error reading or deserializing file: {}\nThe daily challenge has no Id.", path.string());
            continue;
        }
        // emplace leaves an existing entry alone. If a.json and b.json both have Id "x", the map
        // keeps a.json, and `at` points to that entry for the message.
        const auto [at, added] = m_paths.emplace(*configuration->Id(), path);
        if (!added)
            Engine::Log::Error("Error reading or deserializing file: {}\nA daily challenge with Id '{}' was read before from {}.",
                               path.string(), *configuration->Id(), at->second.string());
    }
    Engine::Log::Info("Loaded {0} configurations.", m_configurations.size());
}

// Emptying comes first because the load only appends; without it each reload would list every
// challenge twice. Shared pointers handed out earlier stay valid but no longer refer to the listed
// objects.
void EditorDailyChallengeConfigurationService::ReloadDailyChallengeConfigurations() {
    m_configurations.clear();
    m_paths.clear();
    LoadDailyChallengeConfigurations();
}

} // namespace Client::LevelEditor
