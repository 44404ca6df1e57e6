/*
 * Switches the lobby's background by walking all canvas groups once, after checking that the
 * requested one exists.
 */
#include "game/Sources/Runtime/Activities/Lobby/ResetBackgroundsCommand.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void ResetBackgroundsCommand::Execute(int chapterIndex) {
    if (!m_view) {
        Engine::Log::Error("ResetBackgroundsCommand: no background view");
        return;
    }
    const auto& groups = m_view->m_canvasGroups;
    // Checked before any group is touched, so a bad index leaves the present background on screen
    // instead of hiding them all.
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(groups.size()) || !groups[static_cast<std::size_t>(chapterIndex)]) {
        Engine::Log::Error("ResetBackgroundsCommand: no background for chapter {}", chapterIndex);
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Other chapters may have empty slots; these are skipped.
        if (!groups[i]) continue;
        const bool shown = static_cast<int>(i) == chapterIndex;
        groups[i]->SetAlpha(shown ? 1.0f : 0.0f);
        groups[i]->SetBlocksRaycasts(shown);
    }
}

} // namespace Client::Runtime
