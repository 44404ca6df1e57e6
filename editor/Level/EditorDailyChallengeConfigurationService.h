#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Level/EditorLevelStore.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"

namespace Client::LevelEditor {

// The daily-challenge levels and the daily challenges built from them, read when the
// component wakes:
// - the levels file data path + DailyChallengesLevelsConfigurationPath; missing: "Can't load
//   DailyChallengesLevelsConfiguration. Wrong file location." and nothing more is read; a
//   file that cannot be read or parsed is logged, the store is empty and never written;
// - then LoadDailyChallengeConfigurations().
class EditorDailyChallengeConfigurationService final : public Engine::Behaviour {
public:
    const Runtime::LevelsConfiguration& DailyChallengeLevelsConfiguration() const noexcept { return m_store.Levels(); }
    EditorLevelStore& Store() noexcept { return m_store; }
    const EditorLevelStore& Store() const noexcept { return m_store; }
    // In the order their files were read.
    const std::vector<std::shared_ptr<Runtime::DailyChallengeConfiguration>>& DailyChallengeConfigurations() const noexcept {
        return m_configurations;
    }
    // A daily challenge's Id -> the full path of the file it was first read from.
    const std::map<std::string, std::filesystem::path, std::less<>>& DailyChallengeConfigurationsPath() const noexcept {
        return m_paths;
    }

    // The first daily-challenge level of Id `id`, or null.
    std::shared_ptr<Runtime::LevelConfiguration> GetDailyChallengeLevelConfiguration(std::string_view id) const {
        return m_store.Find(id);
    }
    // The first daily challenge of Id `id`, or null.
    std::shared_ptr<Runtime::DailyChallengeConfiguration> GetDailyChallengeConfiguration(std::string_view id) const;

    // Every "*.json" file directly in data path + DailyChallengeConfigurationsFolderPath, in
    // file-name order, read as one daily challenge each and appended (with its path, unless
    // its Id was recorded before). "Folder not found at path: <folder>", "No JSON files found
    // in the folder." (warning), "Failed to deserialize JSON file: <path>" (warning), "Error
    // reading or deserializing file: <path>\n<message>"; last "Loaded {0} configurations.".
    void LoadDailyChallengeConfigurations();
    // Empties the list and the paths, then LoadDailyChallengeConfigurations(); the levels are
    // not read again.
    void ReloadDailyChallengeConfigurations();

    // Reads the levels and the daily challenges as described above (done when the component wakes).
    void Load();

protected:
    void Awake() override { Load(); }

private:
    EditorLevelStore m_store;
    std::vector<std::shared_ptr<Runtime::DailyChallengeConfiguration>> m_configurations;
    std::map<std::string, std::filesystem::path, std::less<>> m_paths;
};

} // namespace Client::LevelEditor
