/*
 * Connects the chapter progress state to the runner, so that each change notification executes its
 * tree.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ChapterProgressChangedRunner.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void ChapterProgressChangedRunner::Inject(Engine::DiContainer& container) {
    PlainTreeRunner::Inject(container);
    if (!m_chapterProgressState) m_chapterProgressState = container.TryResolve<ChapterProgressState>();
}

void ChapterProgressChangedRunner::OnEnable() {
    // Without a state there is nothing to subscribe to, and the tree isn't run from here.
    if (!m_chapterProgressState) return;
    // The callback holds a Ref and tests it, so a notification after the component is gone does
    // nothing.
    Engine::Ref<ChapterProgressChangedRunner> self(*this);
    m_changed.Subscribe(m_chapterProgressState->Changed, [self] {
        if (self) self->Execute();
    });
}

} // namespace Client::Runtime
