/*
 * Finds the chapter that holds a given level and updates the label and the hexidents object to
 * match it.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/UpdateChapterViewCommand.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void UpdateChapterViewCommand::Inject(Engine::DiContainer& container) {
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

void UpdateChapterViewCommand::Execute(int level) {
    if (!m_chaptersConfiguration || !m_chaptersConfiguration->ChaptersOrder) return;
    for (const auto& [id, chapter] : *m_chaptersConfiguration->ChaptersOrder) {
        // Null entries are skipped, and the return below means that the first chapter in order
        // wins if two ranges overlap.
        if (!chapter || !chapter->Contains(level)) continue;
        if (m_chapterNameText) m_chapterNameText->SetText(chapter->Name().value_or(""));
        // Without a profile the hexidents are switched off.
        if (m_hexidentsParent) m_hexidentsParent->SetActive(m_playerProfile && chapter->Contains(m_playerProfile->CurrentLevel()));
        return;
    }
}

} // namespace Client::Runtime
