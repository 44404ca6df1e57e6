/*
 * Maps a scroll view's horizontal position to a level number and hands each new level to a command
 * that redraws the chapter view. OnEnable connects the listener and OnDisable drops it, so
 * scrolling has an effect only in between.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/UpdateActiveChapter.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"

namespace Client::Runtime {

void UpdateActiveChapter::Inject(Engine::DiContainer& container) {
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

void UpdateActiveChapter::Awake() {
    if (!m_scrollRect) Engine::Log::Error("UpdateActiveChapter: m_scrollRect is not set");
    if (!m_updateChapterViewCommand) Engine::Log::Error("UpdateActiveChapter: m_updateChapterViewCommand is not set");
}

void UpdateActiveChapter::OnEnable() {
    if (!m_scrollRect) return;
    Engine::Ref<UpdateActiveChapter> self(*this);
    m_connection.connection = m_scrollRect->onValueChanged.Connect([self](Engine::Vector2 position) {
        if (self) self->OnScroll(position);
    });
}

int UpdateActiveChapter::LevelAt(float x) const {
    if (!m_chaptersConfiguration || m_chaptersConfiguration->Count() == 0) return 0;
    const auto& chapters = *m_chaptersConfiguration->ChaptersOrder;
    const auto& first = chapters[0].second;
    const auto& last = chapters[chapters.size() - 1].second;
    if (!first || !last) return 0;
    // With a first LevelFrom of 0 and a last LevelTo of 9, x = 0.5 gives 4.5, which rounds to 4; x
    // = 1.2 is clamped and gives 9.
    const float from = static_cast<float>(first->LevelFrom());
    const float span = static_cast<float>(last->LevelTo() - first->LevelFrom());
    return ChapterProgress::RoundHalfToEven(from + std::clamp(x, 0.0f, 1.0f) * span);
}

void UpdateActiveChapter::OnScroll(Engine::Vector2 position) {
    const int level = LevelAt(position.x);
    // Many scroll events fall on one level, so the command runs only on a change.
    if (level == m_cachedLevelNumber) return;
    if (m_updateChapterViewCommand) m_updateChapterViewCommand->Execute(level);
    m_cachedLevelNumber = level;
}

} // namespace Client::Runtime
