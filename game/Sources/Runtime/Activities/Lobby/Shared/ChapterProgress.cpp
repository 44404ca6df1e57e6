/*
 * Turns the player's level into a fraction of a chapter, and fractions into whole numbers for
 * display.
 */
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"

#include <cmath>

namespace Client::Runtime::ChapterProgress {

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

int Count(float progress, int count) {
    const float product = progress * static_cast<float>(count);
    return RoundHalfToEven(product);
}

int Percent(float progress) {
    const float product = progress * 100.0f;
    return RoundHalfToEven(product);
}

// For a chapter of levels 11 to 20, level 13 gives (13 − 11) / 10 = 0.2 and level 20 gives 0.9:
// the level being played is not counted as done, so 1 is not reached inside a chapter.
float OfLevel(int currentLevel, const ChaptersConfiguration& chapters) {
    if (!chapters.ChaptersOrder || chapters.ChaptersOrder->empty()) return 0.0f;
    for (const auto& [id, chapter] : *chapters.ChaptersOrder) {
        if (!chapter || !chapter->Contains(currentLevel)) continue;
        const float done = static_cast<float>(currentLevel - chapter->LevelFrom());
        const float length = static_cast<float>(chapter->LevelTo() - chapter->LevelFrom() + 1);
        return done / length;
    }
    // No chapter holds the level. If one still ends at or after it, as with a gap between
    // chapters, progress is 0.
    for (const auto& [id, chapter] : *chapters.ChaptersOrder)
        if (chapter && chapter->LevelTo() >= currentLevel) return 0.0f;
    return 1.0f;
}

float OfChapter(int chapterIndex, int currentLevel, const ChaptersConfiguration& chapters) {
    if (chapters.ChaptersOrder && chapterIndex >= 0 && static_cast<std::size_t>(chapterIndex) < chapters.Count()) {
        const auto& chapter = (*chapters.ChaptersOrder)[static_cast<std::size_t>(chapterIndex)].second;
        if (chapter && chapter->LevelTo() < currentLevel) return 1.0f;
    }
    // From here the index no longer matters: the result is that of the chapter holding the level.
    return OfLevel(currentLevel, chapters);
}

float StoredPrevious() { return Engine::Runtime::Current().Settings().GetFloat("previous_progress", 0.0f); }

} // namespace Client::Runtime::ChapterProgress
