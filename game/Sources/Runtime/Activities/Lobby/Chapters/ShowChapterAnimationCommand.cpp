/*
 * Switches the lobby map to one chapter by leaving a single entry visible in each of up to three
 * layers: islands, current background and next background.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundLayers.h"

namespace Client::Runtime {

void ShowChapterAnimationCommand::Inject(Engine::DiContainer& container) {
    if (!m_currentIslandsBackgroundState) m_currentIslandsBackgroundState = container.TryResolve<CurrentIslandsBackgroundState>();
    if (!m_nextIslandsBackgroundState) m_nextIslandsBackgroundState = container.TryResolve<NextIslandBackgroundState>();
}

void ShowChapterAnimationCommand::Execute(int index) {
    // This check comes before any layer is touched, so a bad index leaves the map as it was.
    if (!m_islandsState || index < 0 || index >= m_islandsState->Count()->Value()) {
        Engine::Log::Warning("ShowChapterAnimationCommand: no island for chapter {}", index);
        return;
    }
    BackgroundLayers::ShowOnly(*m_islandsState, index);
    // The background list can be shorter than the island list; an index beyond it changes the
    // island and leaves both background layers alone.
    if (m_currentIslandsBackgroundState && index < m_currentIslandsBackgroundState->Count()->Value()) {
        BackgroundLayers::ShowOnly(*m_currentIslandsBackgroundState, index);
        // The next layer runs one ahead: chapter 2 shows entry 2 as current and entry 3 as next.
        if (m_nextIslandsBackgroundState) BackgroundLayers::ShowOnly(*m_nextIslandsBackgroundState, index + 1);
    }
}

} // namespace Client::Runtime
