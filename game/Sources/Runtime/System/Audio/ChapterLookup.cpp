/*
 * Answers both look-ups by handing the chapter map to shared configuration helpers, with no result
 * cached between calls.
 */
#include "game/Sources/Runtime/System/Audio/ChapterLookup.h"

#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"

namespace Client::Runtime {

int ChapterLookup::CurrentChapterIndex() const {
    if (!m_chapters || !m_profile) return -1;
    return ChapterConfigurationExtensions::GetChapterIndex(m_profile->CurrentLevel(), *m_chapters)->Value();
}

std::optional<std::string> ChapterLookup::ChapterAssetKey(int index) const {
    // The negative test comes before the cast, since -1 as std::size_t would be a huge number.
    // With 3 chapters, index 2 passes and 3 gives none.
    if (!m_chapters || index < 0 || static_cast<std::size_t>(index) >= m_chapters->Count()) return std::nullopt;
    const std::shared_ptr<ChapterConfiguration> chapter = ChapterConfigurationExtensions::GetChapterByIndex(index, *m_chapters);
    return chapter ? chapter->AssetBundleKey() : std::nullopt;
}

} // namespace Client::Runtime
