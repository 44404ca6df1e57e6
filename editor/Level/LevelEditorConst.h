#pragma once

#include <filesystem>
#include <string_view>

#include "game/Sources/Runtime/System/Configuration/LevelConfigurationInstaller.h"

namespace Client::LevelEditor::LevelEditorConst {

// The editor's files, relative to its data path. The daily-challenge levels file is the one
// the game reads for its debug daily-challenge level.
inline constexpr std::string_view LevelsConfigurationPath = "Project/Assets/Resources/LevelsConfiguration.json";
inline constexpr std::string_view DailyChallengesLevelsConfigurationPath =
    Runtime::DailyChallengeLevelsConst::DailyChallengesLevelsConfigurationPath;
inline constexpr std::string_view DailyChallengeConfigurationsFolderPath = "Project/Assets/LevelEditor/DailyChallenges";

// The editor's data path: the application's persistent-data folder (--data-dir).
const std::filesystem::path& DataPath();
// `relative` joined to DataPath().
std::filesystem::path FullPath(std::string_view relative);

} // namespace Client::LevelEditor::LevelEditorConst
