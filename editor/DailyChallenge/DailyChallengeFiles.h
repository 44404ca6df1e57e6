#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Tasks/Task.h"

namespace Client::LevelEditor::DailyChallengeFiles {

inline constexpr std::size_t MaxIdLength = 64;

// Whether `id` may name a new daily-challenge file: 1 to 64 letters, digits, '_', '-' or '.',
// other than "." and "..", so the file stays directly in the daily-challenge folder.
bool IsValidNewId(std::string_view id);
// data path + DailyChallengeConfigurationsFolderPath + "/" + id + ".json".
std::filesystem::path NewFilePath(std::string_view id);
// Why a command's task failed, when it already has: its error's message (a cancellation
// reads "cancelled"); none while it runs or once it succeeded.
std::optional<std::string> FailureOf(const Engine::Task<>& task);

} // namespace Client::LevelEditor::DailyChallengeFiles
