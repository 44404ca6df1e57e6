#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChaptersConfig.h"
#include "game/Sources/Runtime/Configuration/LevelConfig.h"

namespace Client::Runtime {

// The level-pack manager as the chapter-set download sees it.
class IZorvikGameChapterLevelManager {
public:
    virtual ~IZorvikGameChapterLevelManager() = default;

    // The current set's id; -1 without a current set.
    virtual int ChaptersSetId() const = 0;
    virtual void SetChaptersConfigUrl(std::optional<std::string> url) = 0;
    // Update holds the packs whose From is at most this number.
    virtual int DownloadTillLevelNumber() const = 0;
    virtual void SetDownloadTillLevelNumber(int levelNumber) = 0;
    // Brings the manager to the set at the URL with its packs up to DownloadTillLevelNumber.
    virtual Engine::Task<void> Update() = 0;
    // The pack line of a 1-based level number of the current set; none when its pack is not held.
    virtual std::optional<LevelConfig> GetLevelConfig(int levelNumber) = 0;
    // What GetLevelConfig gives for first, first + 1, ... up to `count` levels, stopping before
    // the first none; each pack file is read once, from its first line.
    virtual std::vector<LevelConfig> GetLevelConfigs(int first, int count) = 0;
    // The set in the download cache's file for the URL, packs sorted by From; none for a
    // missing or unreadable file. Not made current.
    virtual std::shared_ptr<ZorvikGameChaptersConfig> LoadChaptersConfigFromFile(std::string_view url) = 0;
    // Makes current the set stored under "SVD_ChaptersConfig_Url" (the built-in set when none is).
    virtual void ResolveCurrentConfig() = 0;
};

} // namespace Client::Runtime
