#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"

namespace Client::Runtime {

// One level pack of a chapter set: the level numbers [From, To] of its lines, the text that
// names it ("sha256": compared as text, never computed) and its URL.
struct LevelPackConfig {
    int From = 0;
    int To = 0;
    std::optional<std::string> Hash;
    std::optional<std::string> FileUrl;

    // "LevelPack ({From}-{To})".
    std::string ToString() const;
};
HEX_JSON_FIELDS(LevelPackConfig, (From, "from"), (To, "to"), (Hash, "sha256"), (FileUrl, "file"));

// A level's visual tag, kept with its chapter.
struct ChapterLevelConfig {
    std::optional<std::string> levelVisuals;
};
HEX_JSON_FIELDS(ChapterLevelConfig, (levelVisuals, "v"));

struct ZorvikGameSpecificChapterConfig {
    std::optional<std::string> AssetBundleKey;
};
HEX_JSON_FIELDS(ZorvikGameSpecificChapterConfig, (AssetBundleKey, "ui_theme_asset_bundle_key"));

// One chapter of a set. LevelNumberStart and LevelNumberFinish are numbered by the set's
// Initialize, never read.
struct ZorvikGameChapterConfig {
    int Id = 0;
    std::optional<std::string> Name;
    int LevelsCount = 0;
    std::optional<ZorvikGameSpecificChapterConfig> Config;
    std::optional<std::vector<ChapterLevelConfig>> ChapterLevelConfigs;
    std::int64_t LevelNumberStart = 0;
    std::int64_t LevelNumberFinish = 0;

    void Initialize(std::int64_t start);
    std::optional<std::string> AssetBundleKey() const { return Config ? Config->AssetBundleKey : std::nullopt; }
};
HEX_JSON_FIELDS(ZorvikGameChapterConfig, (Id, "id"), (Name, "name"), (LevelsCount, "levels_number"), (Config, "config"),
                (ChapterLevelConfigs, "levels"));

// A chapter set: chapters in order and the packs that hold their levels. Levels are numbered
// from 1 across the chapters. Sums of counts are kept in 64 bits: a hostile set cannot
// overflow, it only fails IsValid.
struct ZorvikGameChaptersConfig {
    int Id = 0;
    std::optional<std::vector<LevelPackConfig>> LevelPackConfigs;
    std::optional<std::vector<ZorvikGameChapterConfig>> Chapters;

    // The sum of the chapters' LevelsCount.
    std::int64_t LevelsCount() const;
    // Numbers the chapters from 1 in order.
    void Initialize();
    // The first pack in list order whose [From, To] holds the number; null when none.
    const LevelPackConfig* GetLevelPack(std::int64_t levelNumber) const;
    // The chapter at GetChapterIndexForLevel; null when that is -1.
    const ZorvikGameChapterConfig* GetChapter(std::int64_t levelNumber) const;
    // The first chapter whose numbered range holds the number; -1 when none.
    int GetChapterIndexForLevel(std::int64_t levelNumber) const;
    // The sum of LevelsCount over the chapters 0 .. endIndex; -1 when endIndex is not below the
    // chapter count (or negative).
    std::int64_t CountLevelsInChapters(int endIndex) const;
    // Checks in order, stopping at the first failure: a chapter list, a pack list, no chapter
    // with a negative count, at least one level, a pack for every number 1 .. LevelsCount, the largest To equal to
    // LevelsCount. A failure logs GetInvalidMessage(reason) as an error.
    bool IsValid() const;
    // The reason IsValid fails; none when it passes. Nothing is logged.
    std::optional<std::string> InvalidReason() const;
    // "Chapter set config {Id} is not valid. {message}".
    std::string GetInvalidMessage(const std::string& message) const;
};
HEX_JSON_FIELDS(ZorvikGameChaptersConfig, (Id, "id"), (LevelPackConfigs, "levels"), (Chapters, "chapters"));

} // namespace Client::Runtime
