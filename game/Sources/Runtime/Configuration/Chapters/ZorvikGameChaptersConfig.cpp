/*
 * Numbers the levels of a chapter set, finds the chapter or pack of a level and checks that
 * chapters and packs agree. Initialize lays the chapters end to end from level 1;
 * GetChapterIndexForLevel and GetChapter read the ranges it stores, so it has to run first, and
 * again after a LevelsCount changes. The pack lookup, the sums and the validity check need no
 * numbering.
 */
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChaptersConfig.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"

namespace Client::Runtime {

std::string LevelPackConfig::ToString() const { return fmt::format("LevelPack ({}-{})", From, To); }

// The finish is inclusive: start 11 with 5 levels gives 11 to 15. With 0 levels it gives 11 to 10,
// an empty range that no level number matches.
void ZorvikGameChapterConfig::Initialize(std::int64_t start) {
    LevelNumberStart = start;
    LevelNumberFinish = start + LevelsCount - 1;
}

std::int64_t ZorvikGameChaptersConfig::LevelsCount() const {
    std::int64_t sum = 0;
    if (Chapters)
        for (const ZorvikGameChapterConfig& chapter : *Chapters) sum += chapter.LevelsCount;
    return sum;
}

void ZorvikGameChaptersConfig::Initialize() {
    if (!Chapters) return;
    std::int64_t start = 1;
    for (ZorvikGameChapterConfig& chapter : *Chapters) {
        chapter.Initialize(start);
        start += chapter.LevelsCount;
    }
}

const LevelPackConfig* ZorvikGameChaptersConfig::GetLevelPack(std::int64_t levelNumber) const {
    if (!LevelPackConfigs) return nullptr;
    for (const LevelPackConfig& pack : *LevelPackConfigs)
        if (pack.From <= levelNumber && levelNumber <= pack.To) return &pack;
    return nullptr;
}

const ZorvikGameChapterConfig* ZorvikGameChaptersConfig::GetChapter(std::int64_t levelNumber) const {
    const int index = GetChapterIndexForLevel(levelNumber);
    if (index < 0 || !Chapters) return nullptr;
    return &(*Chapters)[static_cast<std::size_t>(index)];
}

int ZorvikGameChaptersConfig::GetChapterIndexForLevel(std::int64_t levelNumber) const {
    if (!Chapters) return -1;
    for (std::size_t i = 0; i < Chapters->size(); ++i) {
        const ZorvikGameChapterConfig& chapter = (*Chapters)[i];
        if (chapter.LevelNumberStart <= levelNumber && levelNumber <= chapter.LevelNumberFinish) return static_cast<int>(i);
    }
    return -1;
}

// With counts 10, 5 and 8, endIndex 1 gives 15, the last level number of the second chapter.
std::int64_t ZorvikGameChaptersConfig::CountLevelsInChapters(int endIndex) const {
    if (!Chapters || endIndex < 0 || static_cast<std::size_t>(endIndex) >= Chapters->size()) return -1;
    std::int64_t sum = 0;
    for (int i = 0; i <= endIndex; ++i) sum += (*Chapters)[static_cast<std::size_t>(i)].LevelsCount;
    return sum;
}

std::optional<std::string> ZorvikGameChaptersConfig::InvalidReason() const {
    if (!Chapters) return std::string("Chapters is null.");
    if (!LevelPackConfigs) return std::string("LevelPackConfigs is null.");
    // Checked before the sum, where a negative count could hide: 10 and -4 add up to a plausible
    // 6.
    for (std::size_t i = 0; i < Chapters->size(); ++i)
        if ((*Chapters)[i].LevelsCount < 0)
            return fmt::format("Chapter {} has {} levels.", i, (*Chapters)[i].LevelsCount);
    const std::int64_t count = LevelsCount();
    // Without this return a set with no levels and no packs would pass: nothing is uncovered and
    // largestTo stays 0.
    if (count == 0) return std::string("There are 0 levels.");
    // The first number of 1 .. count that no pack covers, from the ranges sorted by start:
    // the same answer as asking GetLevelPack for every number, without a loop over them.
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    ranges.reserve(LevelPackConfigs->size());
    for (const LevelPackConfig& pack : *LevelPackConfigs)
        if (pack.From <= pack.To) ranges.emplace_back(pack.From, pack.To);
    std::sort(ranges.begin(), ranges.end());
    std::int64_t next = 1; // every number below is covered
    for (const auto& range : ranges) {
        // Sorted by start, so once a range begins past next, no later one can cover it. Ranges
        // 1-10, 5-20 and 22-30 move next to 11, then 21; 22 ends the loop and level 21 is
        // reported.
        if (next > count || range.first > next) break;
        // max keeps next from moving back when a range lies inside an earlier one.
        next = std::max(next, range.second + 1);
    }
    if (next <= count) return fmt::format("There is no levelPack for level {}", next);
    std::int64_t largestTo = 0;
    bool any = false;
    for (const LevelPackConfig& pack : *LevelPackConfigs) {
        if (!any || pack.To > largestTo) largestTo = pack.To;
        any = true;
    }
    // Every level is covered by now, so a mismatch means that some To lies past the last level.
    if (largestTo != count)
        return fmt::format("There are {} levels in chapters, but {} in level packs", count, largestTo);
    return std::nullopt;
}

bool ZorvikGameChaptersConfig::IsValid() const {
    const std::optional<std::string> reason = InvalidReason();
    if (!reason) return true;
    Engine::Log::Error("{}", GetInvalidMessage(*reason));
    return false;
}

std::string ZorvikGameChaptersConfig::GetInvalidMessage(const std::string& message) const {
    return fmt::format("Chapter set config {} is not valid. {}", Id, message);
}

} // namespace Client::Runtime
