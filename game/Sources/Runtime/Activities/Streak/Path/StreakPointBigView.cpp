/*
 * Redirects a cloned milestone point's references to the cloned objects, base-class fields first,
 * then single fields and lists. It lives here because the header only forward-declares the two
 * command types, whose full definitions are included above.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointBigView.h"

#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/InitStreakPointBigRewardLabelCommand.h"

namespace Client::Runtime {

void StreakPointBigView::RemapReferences(const Engine::CloneMap& map) {
    // Without the base call the clone's jump point and sprite would still be the original's.
    StreakPointView::RemapReferences(map);
    for (Engine::Ref<Engine::GameObject>* object : {&m_doneStreakPoint, &m_undoneStreakPoint, &m_openedChestsObject, &m_closedChestsObject})
        map.Remap(*object);
    // Elements are taken by reference so the stored entries change, not loop copies.
    for (auto& chest : m_closedChests) map.Remap(chest);
    for (auto& chest : m_openedChests) map.Remap(chest);
    map.Remap(m_initStreakPointBigCommand);
    map.Remap(m_initStreakPointBigRewardLabelCommand);
    for (Engine::Ref<Engine::Transform>* anchor : {&m_nextPointRight, &m_nextPointLeft, &m_prevPointRight, &m_prevPointLeft, &m_prevPointCenter})
        map.Remap(*anchor);
    for (auto& hexident : m_hexidents) map.Remap(hexident);
    for (auto& text : m_levelTexts) map.Remap(text);
    for (auto& flag : m_streakPointFlagViews) map.Remap(flag);
}

} // namespace Client::Runtime
