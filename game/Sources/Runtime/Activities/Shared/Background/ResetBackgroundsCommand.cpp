/*
 * Turns a chapter index into one BackgroundLayers::ShowOnly call per layer, after checking it
 * against the current-islands list alone.
 */
#include "game/Sources/Runtime/Activities/Shared/Background/ResetBackgroundsCommand.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundLayers.h"

namespace Client::Runtime {

void ResetBackgroundsCommand::Inject(Engine::DiContainer& container) {
    if (!m_currentIslandsBackgroundState) m_currentIslandsBackgroundState = container.TryResolve<CurrentIslandsBackgroundState>();
    if (!m_nextIslandsBackgroundState) m_nextIslandsBackgroundState = container.TryResolve<NextIslandBackgroundState>();
}

void ResetBackgroundsCommand::Execute(int index) {
    // Comes before the range check, so with one background or none even a bad index returns
    // without a logged error.
    if (!m_currentIslandsBackgroundState || m_currentIslandsBackgroundState->Count()->Value() <= 1) return;
    if (index < 0 || index >= m_currentIslandsBackgroundState->Count()->Value()) {
        Engine::Log::Error("ResetBackgroundsCommand: no background for chapter {}", index);
        return;
    }
    BackgroundLayers::ShowOnly(*m_currentIslandsBackgroundState, index);
    // With 5 chapters, index 4 asks this layer for 5; if its list also has 5 entries, ShowOnly
    // hides them all and shows none.
    if (m_nextIslandsBackgroundState) BackgroundLayers::ShowOnly(*m_nextIslandsBackgroundState, index + 1);
}

} // namespace Client::Runtime
