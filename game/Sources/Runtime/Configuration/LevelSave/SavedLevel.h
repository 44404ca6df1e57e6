#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"

namespace Client::Runtime::SavedLevel {

inline constexpr std::string_view JourneyFileName = "saved_level.json";

// The folder of the level files: the current runtime's persistent-data folder.
std::filesystem::path Folder();

// Reads one level file; never throws:
// - no file, or one that can't be read: none (an unreadable file is logged);
// - text that is not JSON: the error names the file, the file is moved aside to
//   "<name>.corrupt" (replacing an older one) and there is none;
// - an empty file, an empty record or one without "LevelConfiguration": the error "Level Configuration in
//   saved level configuration is null!", none, the file stays.
std::shared_ptr<SavedLevelConfiguration> TryLoad(const std::filesystem::path& path);
std::shared_ptr<SavedLevelConfiguration> TryLoadJourneyLevel();
std::shared_ptr<SavedLevelConfiguration> TryLoadDailyChallengeLevel(const std::string& fileName);

// The record's text, one JSON object without indentation.
std::string Serialize(const SavedLevelConfiguration& saved);
// Replaces the file atomically (a torn write leaves the old file); a failure is logged and
// reported as false.
bool Write(const std::filesystem::path& path, const SavedLevelConfiguration& saved);
// Removes the file when it exists; a failure is logged.
void Delete(const std::filesystem::path& path);

} // namespace Client::Runtime::SavedLevel
