/*
 * Switches a level slot between its three looks by using the status as an index.
 */
#include "game/Sources/Runtime/Activities/Lobby/Levels/LevelSlotView.h"

#include <string>

namespace Client::Runtime {

void LevelSlotView::Show(int levelNumber, LevelStatus status) {
    // Both arrays must keep LevelStatus's numbering, not the fields' order: Active is 1, so level
    // 7 writes to m_activeText and shows m_activeView.
    const Engine::Ref<Engine::GameObject>* views[] = {&m_finishedView, &m_activeView, &m_unfinishedView};
    const Engine::Ref<Engine::TextLabel>* texts[] = {&m_finishedText, &m_activeText, &m_unfinishedText};
    const int shown = static_cast<int>(status);
    if (shown < 0 || shown > 2) return;
    if (*texts[shown]) (*texts[shown])->SetText(std::to_string(levelNumber));
    for (int i = 0; i < 3; ++i)
        if (*views[i]) (*views[i])->SetActive(i == shown);
}

} // namespace Client::Runtime
