/*
 * Answers questions about chapters by walking or indexing ChaptersOrder, keeping apart three
 * numbers: a chapter's id, its position in the order and a level index. The small helpers at the
 * top settle the shared edge cases (no order, empty order, null chapter, position out of bounds);
 * the public functions add the logging and the fallback answer. Nothing here changes the
 * configuration or keeps state between calls.
 */
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"

#include "engine/Core/Log.h"

namespace Client::Runtime::ChapterConfigurationExtensions {

namespace {

template <typename T>
std::shared_ptr<BehaviorTree::StateProperty<T>> Fixed(T value) {
    return std::make_shared<BehaviorTree::StateProperty<T>>(value);
}

// Folds a missing order and an empty one into null, so callers can use front() and back()
// unchecked. The pointer leads into the caller's configuration and is good only while that stays
// alive and unchanged.
const ChaptersConfiguration::Chapters* NonEmpty(const ChaptersConfiguration& chapters) {
    return chapters.ChaptersOrder && !chapters.ChaptersOrder->empty() ? &*chapters.ChaptersOrder : nullptr;
}

bool Holds(const std::shared_ptr<ChapterConfiguration>& chapter, int level) { return chapter && chapter->Contains(level); }

// The position of the first chapter holding the level; -1 when none does.
int PositionOfLevel(int level, const ChaptersConfiguration& chapters) {
    if (!chapters.ChaptersOrder) return -1;
    int position = 0;
    for (const auto& [id, chapter] : *chapters.ChaptersOrder) {
        if (Holds(chapter, level)) return position;
        // A null chapter holds no level but still takes up a position, so the result stays usable
        // as an index into the order.
        ++position;
    }
    return -1;
}

// Callers dereference ChaptersOrder straight after a true answer, so this relies on Count() being
// 0 when there is no order.
bool InRange(int position, const ChaptersConfiguration& chapters) {
    return position >= 0 && static_cast<std::size_t>(position) < chapters.Count();
}

} // namespace

std::shared_ptr<ChapterConfiguration> GetChapterByIndex(int chapterIndex, const ChaptersConfiguration& chapters) {
    if (!InRange(chapterIndex, chapters)) {
        Engine::Log::Error("Chapter not found for the given index.");
        return nullptr;
    }
    return (*chapters.ChaptersOrder)[static_cast<std::size_t>(chapterIndex)].second;
}

// Walks with a trailing pointer: for ids 10, 20, 30, asking for 20 gives 10, asking for 10 gives
// 10 itself, and asking for 99 runs to the end and gives 30.
std::optional<ChapterPair> GetPreviousChapter(int currentChapter, const ChaptersConfiguration& chapters) {
    const auto* order = NonEmpty(chapters);
    if (!order) {
        Engine::Log::Error("No chapters available!");
        return std::nullopt;
    }
    const ChapterPair* previous = nullptr;
    for (const auto& pair : *order) {
        if (pair.first == currentChapter) return previous ? *previous : order->front();
        previous = &pair;
    }
    // Not null here: the order has at least one pair, and the loop has passed it.
    return *previous;
}

ChapterPair GetChapterByLevelIndex(int levelIndex, const ChaptersConfiguration& chapters) {
    if (chapters.ChaptersOrder)
        for (const auto& pair : *chapters.ChaptersOrder)
            if (Holds(pair.second, levelIndex)) return pair;
    Engine::Log::Error("Chapter not found!");
    return {0, nullptr};
}

std::shared_ptr<BehaviorTree::StateProperty<bool>> IsChapterCompleted(int chapterIndex, int currentLevel,
                                                                      const ChaptersConfiguration& chapters) {
    // This is the configuration's own lookup, which clamps the position, not the function above,
    // which gives null out of range.
    const std::shared_ptr<ChapterConfiguration> chapter = chapters.GetChapterByIndex(chapterIndex);
    if (!chapter) {
        Engine::Log::Error("Chapter not found!");
        return Fixed(false);
    }
    // With LevelTo 9, level 9 is still inside the chapter and gives false; level 10 gives true.
    return Fixed(chapter->LevelTo() < currentLevel);
}

std::shared_ptr<BehaviorTree::StateProperty<bool>> IsFirstChapter(int playerProfileCurrentLevel,
                                                                  const ChaptersConfiguration& chapters) {
    const auto* order = NonEmpty(chapters);
    if (!order) {
        Engine::Log::Error("No chapters available!");
        return Fixed(false);
    }
    return Fixed(Holds(order->front().second, playerProfileCurrentLevel));
}

std::shared_ptr<BehaviorTree::StateProperty<bool>> IsLastChapter(int playerProfileCurrentLevel,
                                                                 const ChaptersConfiguration& chapters) {
    // This matters when one chapter is both first and last: with the range 0..9, level 0 is in the
    // first chapter but not in the last.
    if (playerProfileCurrentLevel == 0) return Fixed(false);
    const auto* order = NonEmpty(chapters);
    if (!order) {
        Engine::Log::Error("No chapters available!");
        return Fixed(false);
    }
    return Fixed(Holds(order->back().second, playerProfileCurrentLevel));
}

std::shared_ptr<BehaviorTree::StateProperty<int>> GetChapterIndex(int playerProfileCurrentLevel,
                                                                  const ChaptersConfiguration& chapters) {
    const int position = PositionOfLevel(playerProfileCurrentLevel, chapters);
    if (position < 0)
        Engine::Log::Error("Chapter not found for the given player profile level {}", playerProfileCurrentLevel);
    return Fixed(position);
}

int GetChapterIdByIndex(int chapterIndex, const ChaptersConfiguration& chapters) {
    if (!InRange(chapterIndex, chapters)) {
        Engine::Log::Error("Chapter ID not found for the given index.");
        return -1;
    }
    return (*chapters.ChaptersOrder)[static_cast<std::size_t>(chapterIndex)].first;
}

int GetChapterIndexById(int chapterId, const ChaptersConfiguration& chapters) {
    if (chapters.ChaptersOrder) {
        int position = 0;
        for (const auto& [id, chapter] : *chapters.ChaptersOrder) {
            if (id == chapterId) return position;
            ++position;
        }
    }
    Engine::Log::Error("Chapter index not found for the given chapter ID.");
    return -1;
}

} // namespace Client::Runtime::ChapterConfigurationExtensions
