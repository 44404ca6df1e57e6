#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

// The lobby's questions about chapters. Each walks the map once in its order; a "position"
// is the 0-based chapter index. The state properties returned hold the value computed at
// the call and do not follow later changes. With overlapping ranges the first chapter in
// map order wins. When nothing fits, each gives the answer its comment names and logs an
// error.
namespace Client::Runtime::ChapterConfigurationExtensions {

using ChapterPair = std::pair<int, std::shared_ptr<ChapterConfiguration>>;

// The chapter at the position; null with "Chapter not found for the given index.".
std::shared_ptr<ChapterConfiguration> GetChapterByIndex(int chapterIndex, const ChaptersConfiguration& chapters);

// The (id, chapter) pair before the one whose id is currentChapter; the first pair when that
// one is first; the last pair when no id matches. None on an empty map ("No chapters available!").
std::optional<ChapterPair> GetPreviousChapter(int currentChapter, const ChaptersConfiguration& chapters);

// The first chapter whose range holds the level index; (0, null) with "Chapter not found!".
ChapterPair GetChapterByLevelIndex(int levelIndex, const ChaptersConfiguration& chapters);

// Whether the chapter at the position (clamped) ends before currentLevel; false with
// "Chapter not found!" when there is no chapter.
std::shared_ptr<BehaviorTree::StateProperty<bool>> IsChapterCompleted(int chapterIndex, int currentLevel,
                                                                      const ChaptersConfiguration& chapters);

// Whether the first chapter holds the level; false with "No chapters available!" on an empty map.
std::shared_ptr<BehaviorTree::StateProperty<bool>> IsFirstChapter(int playerProfileCurrentLevel,
                                                                  const ChaptersConfiguration& chapters);

// Whether the level is not 0 and the last chapter holds it; level 0 is false without looking
// further; false with "No chapters available!" on an empty map.
std::shared_ptr<BehaviorTree::StateProperty<bool>> IsLastChapter(int playerProfileCurrentLevel,
                                                                 const ChaptersConfiguration& chapters);

// The position of the first chapter holding the level; -1 with
// "Chapter not found for the given player profile level {level}".
std::shared_ptr<BehaviorTree::StateProperty<int>> GetChapterIndex(int playerProfileCurrentLevel,
                                                                  const ChaptersConfiguration& chapters);

// The id of the chapter at the position; -1 with "Chapter ID not found for the given index.".
int GetChapterIdByIndex(int chapterIndex, const ChaptersConfiguration& chapters);

// The position of the chapter with that id; -1 with "Chapter index not found for the given chapter ID.".
int GetChapterIndexById(int chapterId, const ChaptersConfiguration& chapters);

} // namespace Client::Runtime::ChapterConfigurationExtensions
